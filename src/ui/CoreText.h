#pragma once

#include <QString>
#include <string>
#include <string_view>

// The one crossing between Qt's text and the core's Windows-1251 bytes. A character that
// Windows-1251 cannot hold becomes '?', as on the platform the file formats come from.
std::string ToCoreText(const QString& text);
QString FromCoreText(std::string_view bytes);
