#pragma once

#include <chrono>
#include <memory>

// Counts the answers that other threads still owe. A simulated run waits for them between frames, so that they
// cost no game time and arrive in the same frame every time. Safe from any thread.
namespace Engine::PendingWork {

// Work is pending for as long as a copy of its token lives. Drop it after posting the answer.
using Token = std::shared_ptr<void>;

Token Begin();
// False when work is still pending after that much real time.
bool WaitUntilIdle(std::chrono::milliseconds limit);

}  // namespace Engine::PendingWork
