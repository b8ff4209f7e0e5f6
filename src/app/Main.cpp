/*
 * Reads the command line, opens the window and runs the game's loop until the window is closed or
 * the game quits. Each turn waits for the pacer, polls the window, advances the game by the real
 * time passed, and draws. An exception from starting or playing ends in main as one line on stderr
 * and a failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "platform/desktop/Window.h"
#include "platform/notifications/NotificationCenter.h"

namespace {

using namespace Golf::App;

// Enough to keep timers and a battle's connection going.
constexpr int MINIMISED_FRAME_RATE = 10;

void Play(const Options& options) {
    Platform::Window window({.width = options.runtime.width, .height = options.runtime.height});
    Application game(options);
    Engine::Graphics graphics;
    window.onFocus = [&game](bool hasFocus) { game.SetFocus(hasFocus); };
    Platform::NotificationCenter::instance().bringToFront = [&window] { window.Raise(); };

    FramePacer pacer;
    while (!window.isCloseRequested() && !Engine::Runtime::isQuitting()) {
        const double elapsed =
            pacer.Wait(window.isMinimised() ? MINIMISED_FRAME_RATE : Engine::Time::targetFrameRate());
        window.PollEvents();
        game.Frame(elapsed);
        // The game has already advanced by now, so only the drawing is left out.
        if (window.isMinimised()) continue;
        graphics.DrawFrame();
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto exitCode = ParseOptions(argc, argv, options, "Drag back from the ball, release, sink it.")) {
        return *exitCode;
    }
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "minigolf: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
