#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

// Actions handed over by any thread and run, in order and once each, by the thread that drains the queue.
class ActionQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before the call; a failing action is logged and the rest still run.
    void Drain();
    bool IsEmpty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

namespace MainThread {

// Drained at the start of every frame. Take it on the main thread; a worker may keep it beyond the run's end.
std::shared_ptr<ActionQueue> Queue();
// From the main thread: runs the action at the start of the next frame.
void Post(std::function<void()> action);

}  // namespace MainThread
}  // namespace Engine
