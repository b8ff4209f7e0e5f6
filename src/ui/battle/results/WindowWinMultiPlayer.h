#pragma once

#include "course/level/LevelData.h"
#include "engine/core/Event.h"
#include "ui/battle/players/PanelBattlePlayer.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// The result of a match that is decided by score, with the prize and the offer to play again.
class WindowWinMultiPlayer final : public WindowPopUp {
public:
    enum class Result { None, LocalWin, LocalLose };

    using WindowPopUp::Open;
    // A draw is a defeat; a player without an opponent wins.
    void Open(const World::LevelData& level);
    void UpdateUI() override;
    void OnOpen() override { StartCoroutine(RewardWinner()); }
    void CheckReward();

    void OnClickNext();
    void OnClickReplay();

    World::LevelData data;
    bool isLocalWin = true;
    bool isAnimated = true;  // the buttons are ignored meanwhile
    Event<> OnReplayPaid;

    Handle<PanelBattlePlayer> panelFirstPlayer;  // the winner
    Handle<PanelBattlePlayer> panelSecondPlayer;
    Handle<Animator> panelResult;
    Handle<Text> textTitle;
    Handle<Text> textSubTitle;
    Handle<Text> textSubSubTitle;
    Handle<Text> textPrize;
    Handle<Text> textReplayPrice;

private:
    Routine RewardWinner();
};

// Passes the cues of the result's animation on.
class PanelBattleResult final : public Component {
public:
    void OnPlayerPanelApear();
    void OnCheckReward() { window->CheckReward(); }
    void OnWinner();

    Handle<WindowWinMultiPlayer> window;
};

}  // namespace Golf::UI
