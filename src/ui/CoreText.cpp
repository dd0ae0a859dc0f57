#include "ui/CoreText.h"

#include "io/Windows1251.h"

std::string ToCoreText(const QString& text)
{
    return EncodeWindows1251(text.toStdString()).bytes;
}

QString FromCoreText(std::string_view bytes)
{
    return QString::fromStdString(DecodeWindows1251(bytes));
}
