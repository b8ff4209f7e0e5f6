#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Screen.h"

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    std::optional<std::uint64_t> seed;       // none: a new one every run
    std::optional<std::int64_t> startClock;  // Unix seconds; none: the machine's time
    bool isSimulated = false;                // the wall clock moves only with frames, and there is no sound device
};

// One run of the engine: the frame loop, and the lifetime of every object and static. One exists at a time.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    // Tells the components that the application quits, destroys them and resets the statics.
    ~Runtime();

    // Everything of a frame but the drawing.
    void Frame(double elapsedSeconds);

    // The player left the game or came back: raises the focus and the pause callbacks.
    void SetFocus(bool focus);

    static bool hasFocus();
    // Asks the application to end after this frame.
    static void Quit();
    static bool isQuitting();
};

}  // namespace Engine
