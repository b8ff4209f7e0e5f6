#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Steps through its states, one a click. Put it on a button's object.
class ButtonSwitch final : public Component, public IPointerHandler {
public:
    Handle<Text> text;
    Handle<Image> icon;
    std::vector<Sprite> sprites;     // one a state
    std::vector<std::string> texts;  // none, or one a state
    Event<int> OnClick;

    int State() const { return state; }
    // A state that does not exist becomes 0.
    void SetState(int value) {
        state = value >= 0 && value < std::ssize(sprites) ? value : 0;
        if (icon && !sprites.empty()) icon->sprite = sprites[state];
        if (text && !texts.empty()) text->SetText(texts.at(state));
    }

    void OnPointerClick(const PointerEvent&) override {
        SetState(state + 1);
        OnClick(state);
    }

private:
    int state = 0;
};

}  // namespace Golf::UI
