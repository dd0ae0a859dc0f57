#include "FuzzCheck.h"
#include "io/Windows1251.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The codec sits at every edge (JSON, Qt, terminals): any bytes either way, and no byte is lost on
// the way out to UTF-8 and back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Windows1251Text back = EncodeWindows1251(DecodeWindows1251(bytes));
    Require(back.bytes == bytes, "Windows-1251 bytes survive a round trip through UTF-8");
    Require(back.replaced == 0, "a round trip through UTF-8 replaces nothing");

    const Windows1251Text encoded = EncodeWindows1251(bytes);
    Require(encoded.bytes.size() <= bytes.size(), "encoding never makes text longer");
    Require(encoded.replaced <= encoded.bytes.size(), "each replaced character is one '?'");
    const Windows1251Text again = EncodeWindows1251(DecodeWindows1251(encoded.bytes));
    Require(again.bytes == encoded.bytes && again.replaced == 0,
            "encoded text decodes and encodes to itself");
    return 0;
}
