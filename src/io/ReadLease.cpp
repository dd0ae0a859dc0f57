/*
 * Takes a read lease through fcntl, settling SIGIO first so that a lease break cannot arrive while
 * its default action still stands.
 */
#include "io/ReadLease.h"

#include <csignal>
#include <fcntl.h>

namespace {

void IgnoreLeaseBreakSignal()
{
    // The initializer runs once per process, even when threads race to it.
    static const bool ignored = [] {
        struct sigaction current
        {};
        if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            std::signal(SIGIO, SIG_IGN);
        }
        return true;
    }();
    static_cast<void>(ignored);
}

} // namespace

bool TakeReadLease(int fd)
{
    IgnoreLeaseBreakSignal();
    return ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}
