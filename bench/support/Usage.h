#pragma once

#include <sys/types.h>
#include <unistd.h>

// Clocks, and what a process uses of the machine.
namespace Bench {

// On a clock that all processes share.
double WallSeconds();
double ThreadCpuSeconds();
// Over all its threads.
double CpuSeconds(pid_t process = getpid());

// A megabyte is 2^20 bytes. Both count the pages of shared libraries too.
double ResidentMegabytes(pid_t process = getpid());
double PeakMegabytes(pid_t process = getpid());

}  // namespace Bench
