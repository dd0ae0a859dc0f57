#pragma once

#include <string>
#include <string_view>

// Text from outside (a file's contents, a file's name) as a message shows it: one line of UTF-8
// whatever it held. Control characters show by their code, as the JSON parser shows those below
// DEL ("<U+000A>"), and a byte that is no UTF-8 by its value ("<0xFF>").
std::string PrintableText(std::string_view text);
