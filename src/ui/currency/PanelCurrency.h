#pragma once

#include "engine/ui/Text.h"
#include "foundation/economy/Currency.h"

namespace Golf::UI {

// One counter of the top bar. The Animator on its object has the triggers "Add" and "Remove", whose clips call
// UpdateValue at the moment at which the number should change.
class PanelCurrency final : public Component {
public:
    void SetValue(const Currency& shown);
    void SetValueAnimated(int newValue);
    void UpdateValue();

    int value = 0;
    const Currency* currency = nullptr;  // currencies live for the whole run
    Handle<Text> text;
};

}  // namespace Golf::UI
