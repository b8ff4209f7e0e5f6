#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Touch.h"

namespace Engine {

// The player's fingers and keyboard. The window (or a test) pushes raw events at any time; the game polls a picture
// of them that holds still for the whole frame. Positions are pixels, origin bottom left.
class Input {
public:
    // Editing keys travel among the typed characters, so that they keep their order.
    static constexpr char BACKSPACE = '\b';
    static constexpr char ENTER = '\n';

    // Fingers in the order in which they came down. A lifted finger stays for the frame in which it `hasEnded`.
    static std::span<const Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    static const Touch& GetTouch(int index) { return touches()[index]; }

    // UTF-8 typed since the previous frame.
    static const std::string& typedText();
    // True while a text field has the focus: the platform shows its keyboard then.
    static bool isTextWanted();
    static void SetTextWanted(bool isWanted);

    // Notches turned since the previous frame (positive: away from the player), and where the mouse was.
    static float wheel();
    static Vec2 wheelPosition();
    // Plays a two-finger pinch over the next few frames; positive notches spread the fingers.
    static void Pinch(float notches);

    static void PushTouch(TouchPhase phase, int finger, Vec2 position);
    static void PushText(std::string_view utf8);
    static void PushWheel(float notches, Vec2 position);
    // Cancels every finger, for when the window will not see them lift (focus lost).
    static void CancelTouches();

    // Takes in what was pushed. A finger changes phase once a frame, so even the shortest tap is seen down, then up.
    static void BeginFrame();
};

}  // namespace Engine
