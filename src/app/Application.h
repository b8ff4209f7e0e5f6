#pragma once

#include "app/Options.h"
#include "engine/scene/Runtime.h"
#include "platform/desktop/DataFolder.h"

namespace Golf::App {

// The whole game, less its window: connects the floors and loads the first scene. Whoever owns it gives it frames.
class Application {
public:
    // Throws std::exception, with one line for the player, when the game cannot start.
    explicit Application(const Options& options);

    void Frame(double elapsedSeconds);
    void SetFocus(bool hasFocus) { runtime.SetFocus(hasFocus); }

private:
    Platform::DataFolder dataFolder;
    Engine::Runtime runtime;
};

}  // namespace Golf::App
