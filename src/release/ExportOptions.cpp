/*
 * Encodes the default link text once, on first use, and returns that same string afterwards.
 */
#include "release/ExportOptions.h"

#include "io/Windows1251.h"

const std::string& ExportOptions::DefaultLinkText()
{
    static const std::string text = EncodeWindows1251("Приятного прослушивания!").bytes;
    return text;
}
