#pragma once

#include "engine/motion/Animator.h"
#include "ui/currency/PanelPrice.h"

namespace Golf::UI {

// A note about a reward, shown for as long as the player holds a finger down.
class PanelInfo final : public Component {
public:
    void ShowReward(CurrencyPrice reward, const std::string& title, const std::string& description);
    void HidePanel();
    bool isVisible() const { return visible; }

    void Awake() override;

    Handle<Animator> animator;  // "Show" and "Hide"; left empty: this object's
    Handle<GameObject> panel;
    Handle<Text> textTitle;
    Handle<Text> textDescription;
    Handle<PanelPrice> panelPrice;

private:
    Routine HideOnRelease();

    bool visible = false;
};

}  // namespace Golf::UI
