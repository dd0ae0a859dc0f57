#pragma once

#include <future>

// The launch policy of work that runs on a thread of its own where one can be started: where
// none can, std::async runs it when its result is asked for, instead of throwing.
inline constexpr std::launch kOwnThreadIfPossible = std::launch::async | std::launch::deferred;
