#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Graphic.h"

// The interface as the player sees it: every shown graphic of every canvas, back to front.
namespace Engine::UiTree {

void Walk(const std::function<void(Graphic&, const UiState&)>& visit);

// Something that stops a touch.
struct Target {
    GameObject* object = nullptr;
    UiState state;
    Rect area;  // in the object's own space
};

// Back to front. Valid until an object is next destroyed.
std::vector<Target> Targets();
// The frontmost under a screen point, or null.
const Target* TargetAt(const std::vector<Target>& targets, Vec2 point);

// The nearest object, from `start` upwards, with an enabled component that implements Handler.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->parent()) {
        for (Component* component : object->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component)) return object;
        }
    }
    return nullptr;
}

// The object that a press on `target` goes to; null when there is none or it does not take presses now.
GameObject* PressedBy(const Target* target);

}  // namespace Engine::UiTree
