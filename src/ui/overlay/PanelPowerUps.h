#pragma once

#include <vector>

#include "ui/overlay/ButtonPowerUp.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::UI {

// The bar of power-up buttons below a level.
class PanelPowerUps final : public PanelSide {
public:
    // Null when no button shows that power-up.
    ButtonPowerUp* PowerUp(PowerUpID id) const;
    void UpdateUI() override;
    void OnCountChange(PowerUpID id);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::vector<Handle<ButtonPowerUp>> powerUps;
};

}  // namespace Golf::UI
