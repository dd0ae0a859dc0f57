#pragma once

#include <functional>
#include <ostream>
#include <string_view>

// The exit status of every command-line program.
enum ExitStatus : int
{
    kExitSuccess = 0,
    kExitFailure = 1, // refused, or the work could not be done or saved
    kExitUsage = 2,   // a bad command line, or an input that cannot be read
};

// Runs a command-line program's body. Running out of memory anywhere in it ends the program with
// "<program>: not enough memory" on `errors` and status 1, rather than with an abort; the body's
// own commits have then written nothing.
int RunProgram(std::string_view program, std::ostream& errors, const std::function<int()>& body);
