#include "music/NaturalOrder.h"

#include <cctype>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The run of digits at the start of `text`, without its leading zeros, and the run's length.
std::string_view DigitRun(std::string_view text, std::size_t& length)
{
    length = 0;
    while (length < text.size() && IsDigit(text[length])) {
        ++length;
    }
    std::string_view run = text.substr(0, length);
    while (run.size() > 1 && run.front() == '0') {
        run.remove_prefix(1);
    }
    return run;
}

} // namespace

bool NaturalLess(std::string_view a, std::string_view b)
{
    while (!a.empty() && !b.empty()) {
        if (IsDigit(a.front()) && IsDigit(b.front())) {
            std::size_t lengthA = 0;
            std::size_t lengthB = 0;
            const std::string_view runA = DigitRun(a, lengthA);
            const std::string_view runB = DigitRun(b, lengthB);
            if (runA.size() != runB.size()) {
                return runA.size() < runB.size();
            }
            if (runA != runB) {
                return runA < runB;
            }
            // "01" and "1" have one value; the shorter spelling goes first, so that only names
            // equal but for case compare equal.
            if (lengthA != lengthB) {
                return lengthA < lengthB;
            }
            a.remove_prefix(lengthA);
            b.remove_prefix(lengthB);
            continue;
        }
        const char ca = Folded(a.front());
        const char cb = Folded(b.front());
        if (ca != cb) {
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
        }
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    return a.size() < b.size();
}
