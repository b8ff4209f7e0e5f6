#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "ui/gauges/PanelStars.h"

namespace Golf::UI {

enum class ButtonMapStatus { Locked, Active, Completed };

// One quest level on the map. Its three flags are also bools of its animator.
class ButtonMapPoint final : public Component, public IPointerHandler {
public:
    int levelNum = 0;
    Handle<Text> label;
    Handle<PanelStars> panelStars;
    Handle<Animator> animator;

    ButtonMapStatus status() const { return current; }
    void SetStatus(ButtonMapStatus status);
    bool IsLocked() const { return current == ButtonMapStatus::Locked; }
    bool IsActive() const { return current == ButtonMapStatus::Active; }
    bool IsPressed() const { return animator->GetBool("IsPressed"); }

    // `progress` is the share of the level's best possible score that the player holds.
    void UpdateStatus(int currentLevel, float progress);
    // Up from the bottom of the map, in canvas units. The point's parent is its page.
    Vec2 GetPosition() const;
    void SetNum(int number);

    void OnPointerDown(const PointerEvent&) override { animator->SetBool("IsPressed", true); }
    void OnPointerUp(const PointerEvent&) override { animator->SetBool("IsPressed", false); }
    void OnPointerClick(const PointerEvent&) override;

    void OnEnable() override;

private:
    ButtonMapStatus current = ButtonMapStatus::Locked;
};

}  // namespace Golf::UI
