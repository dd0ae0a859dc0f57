#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

// The whole of sleevescribe-import after its name: the command line, --help, the import, and the
// release file on `out`. Warnings and errors go to `err` as UTF-8 lines.
int ImportMain(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);
