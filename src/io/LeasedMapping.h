#pragma once

#include "io/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A regular file mapped for reading under a read lease (io/ReadLease.h): while the mapping lasts,
// another program's open of the file for writing, or its truncation, waits, so the file cannot be
// cut short under the mapping (which would end this process with SIGBUS). For bytes read once and
// let go: one held long would keep an editor waiting.
class LeasedMapping
{
public:
    // The file open for reading on `file` mapped whole, taking the descriptor; nothing, with
    // `file` left open, when no lease can be had (another program holds the file open for writing,
    // a file of another owner, a file system without leases), when the file is not regular, empty
    // or larger than `mostBytes`, or when it cannot be mapped.
    static std::optional<LeasedMapping> Map(FileDescriptor& file, std::uintmax_t mostBytes);

    LeasedMapping(const LeasedMapping&) = delete;
    LeasedMapping& operator=(const LeasedMapping&) = delete;
    LeasedMapping(LeasedMapping&& other) noexcept;
    LeasedMapping& operator=(LeasedMapping&& other) noexcept;
    ~LeasedMapping();

    std::string_view View() const { return {static_cast<const char*>(data_), size_}; }

private:
    LeasedMapping(FileDescriptor file, void* data, std::size_t size);
    void Unmap();

    FileDescriptor file_; // closed after the mapping goes: it holds the lease
    void* data_ = nullptr;
    std::size_t size_ = 0;
};
