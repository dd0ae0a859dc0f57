/*
 * Checks through a string stream that RunProgram turns std::bad_alloc into status 1 and one line
 * headed by the program's name, while a returned status and a std::runtime_error reach the caller
 * with nothing written to the stream.
 */
#include "cli/ProgramMain.h"

#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <stdexcept>

namespace {

TEST(ProgramMainTest, OutOfMemoryEndsWithAMessageAndStatusOne)
{
    std::ostringstream errors;
    EXPECT_EQ(RunProgram("sleevescribe-test", errors, []() -> int { throw std::bad_alloc(); }), 1);
    EXPECT_EQ(errors.str(), "sleevescribe-test: not enough memory\n");
}

TEST(ProgramMainTest, TheBodysStatusAndOtherExceptionsPassThrough)
{
    std::ostringstream errors;
    EXPECT_EQ(RunProgram("sleevescribe-test", errors, [] { return 2; }), 2);
    EXPECT_THROW(RunProgram("sleevescribe-test", errors,
                            []() -> int { throw std::runtime_error("not ours"); }),
                 std::runtime_error);
    EXPECT_EQ(errors.str(), "");
}

} // namespace
