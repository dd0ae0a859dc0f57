/*
 * Words an errno value through the generic category, then re-encodes the message.
 */
#include "io/SystemError.h"

#include "io/Windows1251.h"

#include <system_error>

std::string SystemReason(int error)
{
    return EncodeWindows1251(std::generic_category().message(error)).bytes;
}
