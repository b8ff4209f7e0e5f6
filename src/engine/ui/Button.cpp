/*
 * Both setters store the new value before raising their event, and setting the current value again
 * raises nothing.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(isInteractable, interactable) != interactable) onInteractableChanged(interactable);
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(isPressed, pressed) != pressed) onPressedChanged(pressed);
}

}  // namespace Engine
