#pragma once

#include "battle/records/ArenaData.h"
#include "engine/ui/Text.h"

namespace Golf::UI {

// An arena's card: its price and prize, and the one button that fits the player.
class PanelBattleArena final : public Component {
public:
    void UpdateUI();

    void OnClickBattle();
    void OnClickReconnect();
    // The button already says what it takes.
    void OnClickLocked() {}

    std::optional<Battle::ArenaData> data;
    Handle<Text> textTitle;
    Handle<Text> textPrice;
    Handle<Text> textReward;
    Handle<Text> textUnlockLevel;
    Handle<GameObject> buttonLocked;
    Handle<GameObject> buttonEnterBattle;
    Handle<GameObject> buttonReconnect;

private:
    bool IsResumable() const;
    Vec3 PaymentPoint() const;
    Routine UpdateRepeater();

    bool isLoading = false;  // from an accepted tap until the next refresh
    RoutineHandle repeater;
};

}  // namespace Golf::UI
