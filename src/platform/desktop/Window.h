#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

// The game's window with its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    struct Options {
        std::string title = "Minigolf";
        int width = 540;
        int height = 960;
        // Draws into memory: needs no display, shows nothing and hears nothing.
        bool isOffscreen = false;
    };

    // The player left the game or came back.
    std::function<void(bool hasFocus)> onFocus;

    // Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    // Hands what happened since the last call to Engine::Input, Engine::Screen and onFocus.
    void PollEvents();
    // Shows the frame that was drawn.
    void Present();
    // Restores it when minimised and asks the desktop to put it in front, which gives it the focus.
    void Raise();

    // There is no use in drawing while it is.
    bool isMinimised() const;
    bool isCloseRequested() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace Platform
