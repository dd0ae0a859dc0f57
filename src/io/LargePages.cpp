/*
 * Asks for large pages behind big buffers, after the memory is allocated and before it is filled.
 */
#include "io/LargePages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

void AdviseLargePages(void* data, std::size_t size)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down, keeping to pages wholly inside: 3 MiB starting 1 MiB
    // past a boundary leaves one page.
    const std::uintptr_t first = (begin + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
    const std::uintptr_t end = (begin + size) / kLargePageBytes * kLargePageBytes;
    if (size == 0 || end <= first) {
        return;
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the address came from a pointer
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

std::string LargePageString(std::size_t size)
{
    std::string bytes;
    bytes.reserve(size);
    AdviseLargePages(bytes.data(), bytes.capacity());
    // Writing the zeros touches the pages, so the advice must come first.
    bytes.resize(size);
    return bytes;
}

void* AllocateLargePages(std::size_t& bytes)
{
    // Below this malloc hands out memory already mapped; above it every page is a fresh fault.
    constexpr std::size_t kFreshPages = std::size_t{128} * 1024;
    void* data = nullptr;
    if (bytes < kFreshPages) {
        data = std::malloc(bytes);
    } else {
        // A multiple of the alignment, for aligned_alloc: 3 MiB becomes 4 MiB.
        bytes = (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
        data = std::aligned_alloc(kLargePageBytes, bytes);
        if (data != nullptr) {
            AdviseLargePages(data, bytes);
        }
    }
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    return data;
}
