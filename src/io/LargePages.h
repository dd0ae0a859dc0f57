#pragma once

#include <cstddef>

// On the machines measured, a fresh small page costs about 3 µs to fault in, so a buffer of
// megabytes that is written once costs more in faults than in the writing; a large page of 2 MiB
// costs about as much as two small ones.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} * 1024 * 1024;

// Asks that the whole large pages within [data, data + size) be backed by large pages when first
// touched. A hint only: pages already touched, and a system without large pages, stay as they are.
// Worth it only for memory not yet touched, such as a buffer just reserved.
void AdviseLargePages(void* data, std::size_t size);
