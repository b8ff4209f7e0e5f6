#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// On or off, changed by a click. Put it on a button's object.
class ButtonToggle final : public Component, public IPointerHandler {
public:
    Handle<Image> icon;
    Sprite iconOn;
    Sprite iconOff;
    Event<bool> OnClick;

    bool IsChecked() const { return isChecked; }
    void SetIsChecked(bool value) {
        isChecked = value;
        icon->sprite = value ? iconOn : iconOff;
    }

    void Start() override { SetIsChecked(isChecked); }
    void OnPointerClick(const PointerEvent&) override {
        SetIsChecked(!isChecked);
        OnClick(isChecked);
    }

private:
    bool isChecked = true;
};

}  // namespace Golf::UI
