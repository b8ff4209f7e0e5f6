#include "support/Usage.h"

#include <ctime>
#include <fstream>
#include <string>

namespace Bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double StatusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace

double WallSeconds() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadCpuSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double CpuSeconds(pid_t process) {
    clockid_t clock = 0;
    clock_getcpuclockid(process, &clock);
    return Read(clock);
}

double ResidentMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakMegabytes(pid_t process) {
    return StatusMegabytes(process, "VmHWM:");
}

}  // namespace Bench
