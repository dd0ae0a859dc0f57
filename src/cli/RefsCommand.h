#pragma once

#include "cli/RefsCommandLine.h"

#include <iosfwd>
#include <span>
#include <string_view>

// Runs one command on the settings file. Listings go to `out` as UTF-8, messages to `err`; an
// import reads "-" from `in`. Every change is one commit of the file.
int RunRefs(const RefsRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

// The whole program after its name: the command line, --help, then RunRefs.
int RefsMain(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
             std::ostream& err);
