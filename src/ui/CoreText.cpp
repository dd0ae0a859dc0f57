/*
 * Converts between QString and Windows-1251 by way of UTF-8, which `toStdString` and
 * `fromStdString` use.
 */
#include "ui/CoreText.h"

std::string ToCoreText(const QString& text)
{
    return ToCoreTextCounted(text).bytes;
}

Windows1251Text ToCoreTextCounted(const QString& text)
{
    return EncodeWindows1251(text.toStdString());
}

QString FromCoreText(std::string_view bytes)
{
    return QString::fromStdString(DecodeWindows1251(bytes));
}
