#include "FuzzCheck.h"
#include "post/BraceEmphasis.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The same rule told another way, in one pass: a '{' opens bold when some '}' follows it, the
// next '}' closes it, and the first '{' with no '}' after it ends the rewriting.
std::string Emphasized(std::string_view line)
{
    std::string result;
    bool open = false;
    bool done = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (!done && !open && c == '{') {
            if (line.find('}', at + 1) == std::string_view::npos) {
                done = true;
            } else {
                result += "[b]";
                open = true;
                continue;
            }
        } else if (open && c == '}') {
            result += "[/b]";
            open = false;
            continue;
        }
        result += c;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::string line(input);
    EmphasizeBraces(line);
    Require(line == Emphasized(input), "each recorded pair, and nothing else, becomes [b]...[/b]");
    Require((line.size() - input.size()) % 5 == 0, "each pair adds exactly five characters");
    if (input.size() <= 199) {
        Require(line.size() <= 694, "a line slot's working line holds its emphasis");
    }
    return 0;
}
