/*
 * Opens an SDL window with an OpenGL ES 3 context and passes SDL's events on to the engine. Native
 * holds the SDL objects in the order in which they depend on each other. PollEvents updates the
 * screen size before it handles input, since touch positions are scaled by that size. Present then
 * swaps in what was drawn.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/draw2d/Sprite.h"
#include "engine/input/Input.h"
#include "platform/desktop/InputEvents.h"

namespace Platform {
namespace {

constexpr int SMALLEST_SIDE = 200;
constexpr const char* NO_DISPLAY = "cannot open a window: there is no display";

// Reads SDL's last error, so call it straight after the SDL call that failed.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

class VideoSystem {
public:
    explicit VideoSystem(bool isOffscreen) {
        // SDL can make mouse events out of touches and the reverse. InputEvents handles both
        // kinds, so one tap would otherwise count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window its focus also reaches the game as a click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Nobody polls an offscreen window, so a signal must not become one of its events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // Only the override priority wins over a driver named in the environment.
        if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL_GetHint also sees the environment variable, so a driver that the user named counts
        // as chosen. This must be read before the x11 hint below, which would make it true.
        const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Without that folder there is no Wayland, whose library would print a complaint of its own.
        if (!isChosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(NO_DISPLAY);

        // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!isChosen && (driver == "offscreen" || driver == "dummy")) {
            // A constructor that throws gets no destructor call, so the video system is shut down
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(NO_DISPLAY);
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const Window::Options& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The world has a depth buffer of its own.
    // With high DPI allowed, the drawable may have more pixels than the window has units, which is
    // why PollEvents asks for both sizes.
    const Uint32 kind = options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_OPENGL | kind);
    if (!window) Fail("cannot open a window");
    return window;
}

void SetIcon(SDL_Window* window) {
    Engine::Picture icon = Engine::Sprite("app/icon").Load();
    // The surface borrows the picture's pixels, so `icon` must outlive it. SDL keeps its own copy
    // for the window, so both can go afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * Engine::Picture::CHANNELS, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

struct Window::Native {
    explicit Native(const Options& options)
        : video(options.isOffscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {}

    // Keep this order: members are built from the top and destroyed from the bottom, so the
    // context goes before its window, and the window before the video system.
    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    InputEvents input;
    bool isCloseRequested = false;
};

Window::Window(const Options& options) : native(std::make_unique<Native>(options)) {
    // Checked here and not in Native, whose members are complete by now and clean up when this
    // throws.
    if (!native->context) Fail("the graphics driver offers no OpenGL ES 3");
    if (options.isOffscreen) return;
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(native->window.get(), SMALLEST_SIDE, SMALLEST_SIDE);
    SetIcon(native->window.get());
}

// Defined here because unique_ptr needs the complete Native to destroy it.
Window::~Window() = default;

void Window::Raise() {
    if (isMinimised()) SDL_RestoreWindow(native->window.get());
    SDL_RaiseWindow(native->window.get());
}

void Window::PollEvents() {
    const bool isTextWanted = Engine::Input::isTextWanted();
    if (isTextWanted != static_cast<bool>(SDL_IsTextInputActive())) {
        isTextWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Takes in waiting resizes first, so that the sizes read below are up to date for the events
    // handled in the loop.
    SDL_PumpEvents();
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
    Engine::Screen::SetSize(std::max(size.x, 1), std::max(size.y, 1));
    // This size is in the units of mouse positions. In a window 540 wide with 1080 pixels, a mouse
    // x of 270 is a share of 0.5 and becomes 540 on the screen.
    SDL_GetWindowSize(native->window.get(), &size.x, &size.y);

    const auto setFocus = [this](bool hasFocus) {
        // The release of a held finger may never arrive once the focus is gone. Touches are
        // cancelled before onFocus runs, so its handler comes after that.
        if (!hasFocus) Engine::Input::CancelTouches();
        if (onFocus) onFocus(hasFocus);
    };
    for (SDL_Event event; SDL_PollEvent(&event);) {
        native->input.Handle(event, size);
        if (event.type == SDL_QUIT) native->isCloseRequested = true;
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window.get());
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED;
}

bool Window::isCloseRequested() const {
    return native->isCloseRequested;
}

}  // namespace Platform
