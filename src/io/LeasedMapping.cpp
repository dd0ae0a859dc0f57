/*
 * Maps a file only once a lease on it is held, then keeps descriptor and mapping together in one
 * object. Since closing the descriptor ends the lease, the destructor and the move assignment both
 * unmap first.
 */
#include "io/LeasedMapping.h"

#include "io/ReadLease.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <utility>

std::optional<LeasedMapping> LeasedMapping::Map(FileDescriptor& file, std::uintmax_t mostBytes)
{
    // The size that counts is the one once the lease holds: no writer can change it after that.
    struct stat status
    {};
    if (!TakeReadLease(file.Get()) || ::fstat(file.Get(), &status) != 0 ||
        !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<std::uintmax_t>(status.st_size) > mostBytes) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Get(), 0);
    if (data == MAP_FAILED) {
        return std::nullopt;
    }
    // The descriptor is moved only here, so after each earlier return the caller still has it
    // open.
    return LeasedMapping(std::move(file), data, size);
}

LeasedMapping::LeasedMapping(FileDescriptor file, void* data, std::size_t size)
    : file_(std::move(file)), data_(data), size_(size)
{}

// The source is left with null data, which its own Unmap then skips.
LeasedMapping::LeasedMapping(LeasedMapping&& other) noexcept
    : file_(std::move(other.file_)), data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0))
{}

LeasedMapping& LeasedMapping::operator=(LeasedMapping&& other) noexcept
{
    if (this != &other) {
        // Assigning file_ closes the old descriptor, so the old mapping has to go before it.
        Unmap();
        file_ = std::move(other.file_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

LeasedMapping::~LeasedMapping()
{
    Unmap();
}

void LeasedMapping::Unmap()
{
    if (data_ != nullptr) {
        ::munmap(data_, size_);
        data_ = nullptr;
    }
}
