#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Text.h"

namespace Engine {

// One line of typed text. A tap gives it the focus; Enter or switching it off takes the focus away.
class InputField final : public UiElement, public IPointerHandler {
public:
    Handle<Text> label;        // centred, and not rich
    Handle<Text> placeholder;  // shown while the field is empty
    Handle<Graphic> caret;     // a child of the label
    int characterLimit = 20;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    const std::string& text() const { return label->text(); }
    void SetText(std::string_view text);
    bool isFocused() const { return hasFocus; }
    void SetFocused(bool focus);

    void OnPointerClick(const PointerEvent&) override { SetFocused(true); }
    void Update() override;
    void OnDisable() override { SetFocused(false); }

private:
    void Type(std::string_view keys);

    bool hasFocus = false;
    float idleSeconds = 0;
};

}  // namespace Engine
