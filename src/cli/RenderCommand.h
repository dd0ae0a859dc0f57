#pragma once

#include "cli/CommandLine.h"
#include "cli/ProgramMain.h"

#include <iosfwd>
#include <span>
#include <string_view>

// Reads the release file ("-": `in`), makes the post the way a Save makes it and writes it to
// `out` or to the output file. Messages go to `err` as UTF-8 lines.
int RunRender(const RenderRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

// The whole program after its name: the command line, --help, then RunRender.
int RenderMain(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
               std::ostream& err);
