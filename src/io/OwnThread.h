#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <future>
#include <type_traits>
#include <vector>

// The launch policy of work that runs on a thread of its own where one can be started: where
// none can, std::async runs it when its result is asked for, instead of throwing.
inline constexpr std::launch kOwnThreadIfPossible = std::launch::async | std::launch::deferred;

// How many parts `bytes` are cut into: one at least, `mostParts` at most, and otherwise as many as
// hold `partBytes` each.
inline std::size_t PartsOf(std::size_t bytes, std::size_t partBytes, std::size_t mostParts)
{
    return std::clamp<std::size_t>(bytes / std::max<std::size_t>(partBytes, 1), 1, mostParts);
}

// The results of work(0) to work(parts - 1), in that order. Each part after the first runs on a
// thread of its own where one can be started, while this thread does the first. Every part has
// ended before a result is given, also when one throws, so none still reads what the caller
// goes on to change.
template <typename Work> auto InParts(std::size_t parts, const Work& work)
{
    using Result = std::invoke_result_t<const Work&, std::size_t>;
    std::vector<Result> results;
    if (parts == 0) {
        return results;
    }
    // A future of std::async waits for its work when it goes, so an exception leaves no part
    // running either.
    std::vector<std::future<Result>> later;
    later.reserve(parts - 1);
    for (std::size_t part = 1; part < parts; ++part) {
        later.push_back(std::async(kOwnThreadIfPossible, std::cref(work), part));
    }
    results.reserve(parts);
    results.push_back(work(0));
    for (std::future<Result>& part : later) {
        results.push_back(part.get());
    }
    return results;
}

// Runs work(0) to work(parts - 1) as InParts does, for work that gives nothing back.
template <typename Work> void RunInParts(std::size_t parts, const Work& work)
{
    InParts(parts, [&work](std::size_t part) {
        work(part);
        return true;
    });
}
