#pragma once

#include <string>

// The system's words for an errno value, in the core's code page. Thread-safe, unlike strerror.
std::string SystemReason(int error);
