#pragma once

#include "engine/motion/Animator.h"
#include "ui/battle/players/PanelBattlePlayer.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::UI {

// The bar over a battle course: both players, and the clock between them.
class PanelTopBattle final : public PanelSide {
public:
    // Binds the strips to the players who are there, and starts the clock.
    void Init();
    void UpdateTimer(float secondsLeft);

    void OnEnable() override;
    void OnDisable() override;

    Handle<PanelBattlePlayer> panelLocalPlayer;
    Handle<PanelBattlePlayer> panelOpponentPlayer;
    Handle<Text> labelCoins;
    Handle<Text> labelTime;
    Handle<Animator> labelTimeAnimator;  // "ScaleRed"
    Handle<Image> imageTime;             // empties as the time runs out

private:
    Routine RunTimer();
    void OnOpponentJoin();
    void OnOpponentLeave() { panelOpponentPlayer->SetLeft(); }

    RoutineHandle timer;
};

}  // namespace Golf::UI
