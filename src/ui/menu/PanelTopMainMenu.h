#pragma once

#include "engine/ui/Text.h"
#include "foundation/economy/Currency.h"
#include "ui/currency/PanelCurrency.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::UI {

// The coins and energy bar with the countdown to the next unit of energy, at home and in a quest level.
class PanelTopMainMenu final : public PanelSide {
public:
    Handle<PanelCurrency> panelCoins;
    Handle<PanelCurrency> panelEnergy;
    Handle<Text> labelEnergyTimer;
    Handle<GameObject> plateEnergyTimer;  // shown only while the label has a text

    void UpdateUI() override;
    void CoinsUpdate(Currency& coins) { panelCoins->SetValueAnimated(coins.Value()); }
    void EnergyUpdate(Currency& energy);
    void EnergyTimerUpdate(std::int64_t sec);

    // Both lead to the shop, where there is one.
    void OnClickCoins();
    void OnClickEnergy() { OnClickCoins(); }
    // For debug buttons.
    void OnClickEnergyPlus();
    void OnClickEnergyMinus();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Golf::UI
