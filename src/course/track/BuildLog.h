#pragma once

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "foundation/Namespaces.h"

// The running commentary of building a course: of use to its author, noise when a level loads.
namespace Golf::World::BuildLog {

struct State {
    bool isMuted = false;
};

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (!PerRun<State>().isMuted) Log::Info(format, std::forward<Args>(args)...);
}

// Silences the commentary while it lives.
class Mute {
public:
    Mute() : wasMuted(std::exchange(PerRun<State>().isMuted, true)) {}
    Mute(const Mute&) = delete;
    ~Mute() { PerRun<State>().isMuted = wasMuted; }

private:
    bool wasMuted;
};

}  // namespace Golf::World::BuildLog
