#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

// On the machines measured, a fresh small page costs about 3 µs to fault in, so a buffer of
// megabytes that is written once costs more in faults than in the writing; a large page of 2 MiB
// costs about as much as two small ones.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} * 1024 * 1024;

// Asks that the whole large pages within [data, data + size) be backed by large pages when first
// touched. A hint only: pages already touched, and a system without large pages, stay as they are.
// Worth it only for memory not yet touched, such as a buffer just reserved.
void AdviseLargePages(void* data, std::size_t size);

// A string of `size` zero bytes, in large pages where it can have them, its memory faulted in:
// for a buffer of megabytes written once, made ready where the wait for its faults costs nothing.
std::string LargePageString(std::size_t size);

// At least `bytes` bytes, to be given back with std::free; throws std::bad_alloc. A block that
// would be fresh pages is whole large pages from a large page's start, and `bytes` becomes its
// size.
void* AllocateLargePages(std::size_t& bytes);

// For a container that may grow to megabytes, filled once.
template <typename T> struct LargePageAllocator
{
    using value_type = T;

    LargePageAllocator() = default;
    template <typename U> explicit LargePageAllocator(const LargePageAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count)
    {
        std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(AllocateLargePages(bytes));
    }
    void deallocate(T* data, std::size_t /*count*/) { std::free(data); }

    friend bool operator==(const LargePageAllocator& /*a*/, const LargePageAllocator& /*b*/)
    {
        return true;
    }
};
