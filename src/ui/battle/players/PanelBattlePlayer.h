#pragma once

#include <memory>
#include <vector>

#include "ui/battle/players/PanelPlayerInfo.h"

namespace Golf::Battle {
class BattlePlayer;
}

namespace Golf::UI {

// One player's strip: profile, coins and the time on each course.
class PanelBattlePlayer final : public Component {
public:
    // Null empties the strip.
    void SetPlayer(std::shared_ptr<const Battle::BattlePlayer> newPlayer);
    void UpdateCoins();
    void UpdateTime();
    void SetLeft() { panelPlayerInfo->SetLeft(); }

    Text* Nickname() const { return panelPlayerInfo->Nickname(); }

    Handle<PanelPlayerInfo> panelPlayerInfo;
    Handle<Text> labelCoins;
    std::vector<Handle<Text>> labelsTime;  // by course

private:
    std::shared_ptr<const Battle::BattlePlayer> player;
};

}  // namespace Golf::UI
