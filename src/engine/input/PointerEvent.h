#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {

// What one finger is doing. Pixels, origin bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the finger came down
};

// The handlers below are mixed into components. A touch goes to the nearest object, from the one it hits upwards,
// that has a handler of the kind, and there to every enabled component that implements it.

// On release: up, then click (when the finger is still over the object), then the end of the drag.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Also sent, without a click, as soon as an ancestor such as a scroll view takes the touch over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // A handler that answers false swallows touches without hearing of them.
    virtual bool acceptsPointer() const { return true; }
    // The name by which tests and tools know the control; empty stands for the object's name.
    virtual std::string controlId() const { return {}; }
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    // A finger came down that may or may not become a drag. True keeps it from pressing what lies under it.
    virtual bool OnGrab(const PointerEvent&) { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Takes the mouse wheel, which is a pinch everywhere else.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(float notches) = 0;
};

}  // namespace Engine
