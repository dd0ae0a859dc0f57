#pragma once

#include <functional>
#include <ostream>
#include <string_view>

// Runs a command-line program's body. Running out of memory anywhere in it ends the program with
// "<program>: not enough memory" on `errors` and status 1, rather than with an abort; the body's
// own commits have then written nothing.
int RunProgram(std::string_view program, std::ostream& errors, const std::function<int()>& body);
