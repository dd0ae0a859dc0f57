/*
 * Passes the body's status through; exceptions other than std::bad_alloc go on to the caller.
 */
#include "cli/ProgramMain.h"

#include <new>

int RunProgram(std::string_view program, std::ostream& errors, const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        errors << program << ": not enough memory\n";
        errors.flush();
        return 1;
    }
}
