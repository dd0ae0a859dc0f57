#pragma once

#include "io/Windows1251.h"

#include <QString>
#include <string>
#include <string_view>

// The one crossing between Qt's text and the core's Windows-1251 bytes. A character that
// Windows-1251 cannot hold becomes '?', as on the platform the file formats come from.
std::string ToWindows1251(const QString& text);
// As ToWindows1251, with the count of characters that became '?', for a text that must not lose
// any.
Windows1251Text ToWindows1251Counted(const QString& text);
QString Windows1251ToQString(std::string_view bytes);
