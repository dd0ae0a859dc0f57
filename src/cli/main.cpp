/*
 * Runs RenderMain inside RunProgram on the standard streams, without the program's name; an argc
 * of 0 gives no arguments.
 */
#include "cli/ProgramMain.h"
#include "cli/RenderCommand.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    return RunProgram("sleevescribe-render", std::cerr, [&] {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        return RenderMain(arguments, std::cin, std::cout, std::cerr);
    });
}
