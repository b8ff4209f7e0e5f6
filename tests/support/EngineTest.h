#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Testing {

inline constexpr double FRAME = 1.0 / 60;
inline constexpr std::int64_t START_CLOCK = 1'800'000'000;

// A file below tests/fixtures.
std::filesystem::path FixturePath(std::string_view name);
std::string ReadFixture(std::string_view name);

// A running engine with an empty scene, a simulated clock and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    // Ends the run and begins another on the same data folder, that many seconds later.
    void Restart(std::int64_t secondsLater = 0);
    void StepFrames(int count = 1);
    void Step(double seconds);
    // False when the condition still fails after that much game time.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    // A component on a new object of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Engine::GameObject::Create("Test").AddComponent<T>(std::forward<Args>(args)...);
    }

    LogCapture log;
    TempFolder folder;
    std::optional<Engine::Runtime> runtime;
};

}  // namespace Testing
