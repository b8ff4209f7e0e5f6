#pragma once

#include <map>

#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Turns the frame's touches into pointer events for the objects under them.
class PointerRouter {
public:
    // How far a finger may wander, in canvas units, before it drags.
    static constexpr float DRAG_THRESHOLD = 16;

    void Route();

private:
    struct Pointer {
        Vec2 pressPosition;
        Handle<GameObject> pressed;
        Handle<GameObject> dragged;
        bool isDragging = false;
    };

    static void Press(Pointer& pointer, const Touch& touch, const PointerEvent& event);
    static void Move(Pointer& pointer, const PointerEvent& event);
    static void Release(const Pointer& pointer, const Touch& touch, const PointerEvent& event);
    static void RouteWheel();

    std::map<int, Pointer> pointers;  // by finger
};

}  // namespace Engine
