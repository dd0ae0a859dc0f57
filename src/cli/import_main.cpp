/*
 * Runs ImportMain inside RunProgram with the arguments after the program's name; an argc of 0
 * gives none.
 */
#include "cli/ImportCommand.h"
#include "cli/ProgramMain.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    return RunProgram("sleevescribe-import", std::cerr, [&] {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return ImportMain(arguments, std::cout, std::cerr);
    });
}
