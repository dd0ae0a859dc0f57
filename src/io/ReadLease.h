#pragma once

// A Linux read lease on a file open for reading only: while one is held, another process's open
// of the file for writing, or its truncation, waits until the lease is released (or the system's
// lease-break time has passed), and the holder can tell that it was asked.

// Takes a lease on `fd`, trying once; false, with errno set, when none can be had: EAGAIN while
// another process holds the file open for writing, another error for a file of another owner or
// a file system without leases. Closing the last descriptor of the open file releases it.
// A break is signalled with SIGIO, whose default ends the process; a holder reads the break with
// F_GETLEASE instead, so the first lease taken ignores the signal unless someone has taken it for
// their own use.
bool TakeReadLease(int fd);
