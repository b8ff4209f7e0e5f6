#pragma once

#include <functional>

namespace Engine {

// Calls `cleanup` when the runtime ends, after the last object is destroyed; the last one added runs first.
void AtEndOfRun(std::function<void()> cleanup);

// The run's one T, made on first use and destroyed with the runtime. It stands in for every mutable static, so
// that one process can boot the game many times. Main thread only.
template <class T>
T& PerRun() {
    static T* value = nullptr;
    if (!value) [[unlikely]] {
        value = new T();
        AtEndOfRun([] {
            delete value;
            value = nullptr;
        });
    }
    return *value;
}

}  // namespace Engine
