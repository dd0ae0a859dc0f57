/*
 * Converts between QString and Windows-1251 bytes by way of the UTF-8 std::string that Qt writes
 * and reads.
 */
#include "ui/Windows1251QString.h"

std::string ToWindows1251(const QString& text)
{
    return ToWindows1251Counted(text).bytes;
}

Windows1251Text ToWindows1251Counted(const QString& text)
{
    return EncodeWindows1251(text.toStdString());
}

QString Windows1251ToQString(std::string_view bytes)
{
    return QString::fromStdString(DecodeWindows1251(bytes));
}
