/*
 * Runs RefsMain inside RunProgram on the standard streams; argv[0] is left out, and an argc of 0
 * is allowed for.
 */
#include "cli/ProgramMain.h"
#include "cli/RefsCommand.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    return RunProgram("sleevescribe-refs", std::cerr, [&] {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return RefsMain(arguments, std::cin, std::cout, std::cerr);
    });
}
