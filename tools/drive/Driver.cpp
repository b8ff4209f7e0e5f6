/*
 * Plays the game on command: Execute looks up the function for a command and turns its exceptions
 * into answers. Step, StepUntil and Pointer all move the game on through Frame, so afterFrame sees
 * each of their frames.
 */
#include "drive/Driver.h"

#include "drive/Commands.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/FatalError.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "platform/notifications/NotificationCenter.h"

namespace Drive {

Driver::Driver(const Golf::App::Options& options) : application(options) {
    // This callback and the next one capture this, so the driver must stay at its address.
    SoundsAndMusicHolder::OnSoundStarted().Add([this](SoundIds id) { sounds.push_back(EnumName(id)); });
    // There is no desktop to raise the window on: being brought to the front gives the focus at once.
    Platform::NotificationCenter::instance().bringToFront = [this] { application.SetFocus(true); };
}

Json Driver::Execute(const Json& command) {
    try {
        Json answer = Json::Object{{"ok", true}};
        FindCommand(command["do"])(*this, command, answer);
        return answer;
    } catch (const FatalError&) {
        // This has to stand before the general handler, so that a fatal error reaches the caller
        // and not the answer.
        throw;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

Graphics& Driver::graphics() {
    if (!painter) {
        window.emplace(
            Platform::Window::Options{.width = Screen::width(), .height = Screen::height(), .isOffscreen = true});
        painter.emplace();
    }
    return *painter;
}

void Driver::Frame() {
    // In simulated time each frame lasts exactly 1/60 second; otherwise the pacer waits for the
    // real clock.
    application.Frame(Clock::IsSimulated() ? FRAME : pacer.Wait(FRAME_RATE));
    if (afterFrame) afterFrame();
}

void Driver::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

bool Driver::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The pause between two commands is no part of this one.
    if (!Clock::IsSimulated()) Frame();
    // Half a frame less keeps rounding from adding a frame. In simulated time, 0.1 seconds end at
    // 0.0917: five frames reach 0.0833, the sixth reaches 0.1 and stops.
    const double end = Time::realtimeSinceStartup() + limitSeconds - FRAME / 2;
    // The condition is checked before the time, so one that comes true in the last frame still
    // counts.
    while (!condition()) {
        if (Time::realtimeSinceStartup() >= end) return false;
        Frame();
    }
    return true;
}

void Driver::Pointer(TouchPhase phase, Vec2 position, int finger) {
    Input::PushTouch(phase, finger, position);
    Frame();
}

}  // namespace Drive
