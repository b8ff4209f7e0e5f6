#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/input/Touch.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Json.h"
#include "platform/desktop/Window.h"

namespace Drive {

using namespace Engine;

// A command could not do what it was asked to.
class CommandError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// The whole game, played by calls in place of a person. Time moves only inside those calls. docs/driver.md lists the
// commands.
class Driver {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr double FRAME = 1.0 / FRAME_RATE;

    // Called at the end of every frame, also of those inside a command.
    std::function<void()> afterFrame;

    // Unless `options.runtime.isSimulated` is set, frames follow the real clock.
    explicit Driver(const Golf::App::Options& options);

    // Answers {"ok":true,...} or {"ok":false,"error":...}. Throws only a FatalError.
    Json Execute(const Json& command);

    Golf::App::Application& game() { return application; }
    // Made on first use: most runs never draw.
    Graphics& graphics();

    void Frame();
    void Step(double seconds);
    // False when the condition still fails after that long.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds);
    // One touch event and one frame; pixels, origin bottom left.
    void Pointer(TouchPhase phase, Vec2 position, int finger = 0);

    // The ids of the sounds started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(sounds, {}); }

private:
    std::vector<std::string> sounds;
    // The drawing context must outlive everything that has been uploaded to it.
    std::optional<Platform::Window> window;
    Golf::App::Application application;
    std::optional<Graphics> painter;
    Golf::App::FramePacer pacer;
};

}  // namespace Drive
