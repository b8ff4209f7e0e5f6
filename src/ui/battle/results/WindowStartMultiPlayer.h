#pragma once

#include "course/level/LevelData.h"
#include "ui/battle/players/PanelBattlePlayer.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Shows who has come to a room before its match begins.
class WindowStartMultiPlayer final : public WindowPopUp {
public:
    using WindowPopUp::Open;
    void Open(const World::LevelData& level);
    void UpdateUI() override;
    // The window has no room service to ask.
    std::string GetStatusServer() const { return "Not Connected!"; }

    void OnPlayerJoinRoom(const std::shared_ptr<const Battle::BattlePlayer>& player);
    void OnPlayerLeftRoom(const Battle::BattlePlayer& player) { StripOf(player).SetPlayer(nullptr); }
    void OnClickCancel();

    World::LevelData data;
    Handle<PanelBattlePlayer> panelLocalPlayer;
    Handle<PanelBattlePlayer> panelMultiPlayer;
    Handle<Text> textTitle;
    Handle<Text> textConnectStatus;

private:
    PanelBattlePlayer& StripOf(const Battle::BattlePlayer& player) const;
};

// "Arena 2", for the battle manager's arena.
std::string ArenaTitle();

}  // namespace Golf::UI
