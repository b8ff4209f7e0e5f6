/*
 * Keeps one process-wide count of live tokens; the waiter is woken when it falls to 0.
 */
#include "engine/core/PendingWork.h"

#include <condition_variable>
#include <mutex>

namespace Engine::PendingWork {
namespace {

// Not PerRun: a worker may drop its token after the run has ended.
struct Counter {
    std::mutex mutex;
    std::condition_variable changed;
    int pending = 0;

    void Add(int amount) {
        const std::lock_guard lock(mutex);
        pending += amount;
        if (pending == 0) changed.notify_all();
    }
};

Counter& TheCounter() {
    static Counter counter;
    return counter;
}

}  // namespace

Token Begin() {
    TheCounter().Add(1);
    // The token owns nothing: it points at the static counter, and its deleter runs once, when the
    // last copy goes, so copies do not add to the count.
    return {&TheCounter(), [](Counter* counter) { counter->Add(-1); }};
}

bool WaitUntilIdle(std::chrono::milliseconds limit) {
    Counter& counter = TheCounter();
    std::unique_lock lock(counter.mutex);
    // Returns at once when nothing is pending.
    return counter.changed.wait_for(lock, limit, [&] { return counter.pending == 0; });
}

}  // namespace Engine::PendingWork
