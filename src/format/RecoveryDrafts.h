#pragma once

#include "format/ReleaseDocument.h"

#include <filesystem>
#include <optional>
#include <string>

// The two recovery drafts in the user's state folder: the one the running form keeps its
// changes in, and the last closed release, which the previous run's recovery draft becomes when
// the form starts. Both are release files, readable by their owner only.
class RecoveryDrafts
{
public:
    // Where the files live; empty when no state folder could be found, and then nothing is kept.
    explicit RecoveryDrafts(std::filesystem::path folder);

    // The previous run's recovery draft, if it left one, becomes the last closed release.
    void TakeOverLastRun() const;
    // Replaces the running form's recovery draft; the reason on failure.
    std::optional<std::string> Write(const ReleaseDocument& document) const;
    // The running form's changes are kept elsewhere now.
    void Remove() const;

    std::filesystem::path Current() const;
    std::filesystem::path LastClosed() const;

private:
    std::filesystem::path folder_;
};
