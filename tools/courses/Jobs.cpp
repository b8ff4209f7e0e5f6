/*
 * Forks a child for each course, keeps at most `jobs` of them running and gathers their exit
 * statuses.
 */
#include "courses/Jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "courses/Commands.h"

namespace Courses {
namespace {

// A child must end here: if it returned, it would go on with the parent's loop and fork children
// itself.
[[noreturn]] void WorkAndExit(int num, const std::function<bool(int)>& work) {
    bool isDone = false;
    try {
        isDone = work(num);
    } catch (const std::exception& error) {
        Report(num, {error.what()});
    }
    // _exit does not flush the stdio buffers, so the child's output would be lost.
    std::fflush(nullptr);
    _exit(isDone ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool ForEachCourse(const std::vector<int>& numbers, int jobs, const std::function<bool(int)>& work) {
    bool isAllDone = true;
    std::map<pid_t, int> running;
    const auto awaitOne = [&] {
        int status = 0;
        const auto ended = running.extract(wait(&status));
        if (!ended) return;
        if (WIFSIGNALED(status)) Report(ended.mapped(), {fmt::format("ended by signal {}", WTERMSIG(status))});
        isAllDone &= status == 0;
    };

    for (const int num : numbers) {
        while (std::ssize(running) >= jobs) awaitOne();
        // Text still in the buffer would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start another process");
        if (child == 0) WorkAndExit(num, work);
        running[child] = num;
    }
    while (!running.empty()) awaitOne();
    return isAllDone;
}

}  // namespace Courses
