/*
 * Shows a currency's amount as text, either at once or when the triggered clip calls UpdateValue.
 */
#include "ui/currency/PanelCurrency.h"

#include "engine/motion/Animator.h"

namespace Golf::UI {

void PanelCurrency::SetValue(const Currency& shown) {
    value = shown.Value();
    currency = &shown;
    UpdateValue();
}

void PanelCurrency::SetValueAnimated(int newValue) {
    // The old value must still be in place here: 5 to 8 plays "Add", 8 to 5 plays "Remove".
    GetComponent<Animator>()->SetTrigger(value < newValue ? "Add" : "Remove");
    value = newValue;
}

void PanelCurrency::UpdateValue() {
    const bool isEnergy = currency && currency->Id() == CurrencyID::Energy;
    text->SetText(isEnergy ? fmt::format("{}/{}", value, currency->MaxValue()) : std::to_string(value));
}

}  // namespace Golf::UI
