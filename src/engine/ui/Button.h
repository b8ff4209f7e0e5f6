#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/UiElement.h"

namespace Engine {

// Turns touches on its object, or on anything below it, into clicks. Its look is up to its listeners.
class Button final : public UiElement, public IPointerHandler {
public:
    std::string id;  // see IPointerHandler::controlId

    Event<> onClick;
    Event<bool> onPressedChanged;
    Event<bool> onInteractableChanged;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override { onClick(); }
    bool acceptsPointer() const override { return isInteractable; }
    std::string controlId() const override { return id; }

    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool isInteractable = true;
    bool isPressed = false;
};

}  // namespace Engine
