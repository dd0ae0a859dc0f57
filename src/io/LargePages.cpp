#include "io/LargePages.h"

#include <cstdint>
#include <sys/mman.h>

void AdviseLargePages(void* data, std::size_t size)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
    const std::uintptr_t end = (begin + size) / kLargePageBytes * kLargePageBytes;
    if (size == 0 || end <= first) {
        return;
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the address came from a pointer
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
