/*
 * Carries actions between threads, with one queue per run behind MainThread.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Engine {

void ActionQueue::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex);
        // The swap lets the actions run unlocked, so one of them may post again without deadlock;
        // what it posts waits for the next Drain.
        batch.swap(actions);
    }
    for (const auto& action : batch) Log::Guarded(action);
}

bool ActionQueue::IsEmpty() const {
    const std::lock_guard lock(mutex);
    return actions.empty();
}

namespace MainThread {
namespace {

struct Shared {
    // Shared, so a worker's copy keeps the queue alive after PerRun has destroyed this struct.
    std::shared_ptr<ActionQueue> queue = std::make_shared<ActionQueue>();
};

}  // namespace

std::shared_ptr<ActionQueue> Queue() {
    return PerRun<Shared>().queue;
}

void Post(std::function<void()> action) {
    Queue()->Post(std::move(action));
}

}  // namespace MainThread
}  // namespace Engine
