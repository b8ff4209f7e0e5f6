#pragma once

#include <vector>

#include "battle/ball/BattleEmoji.h"
#include "battle/match/BattleManager.h"
#include "foundation/economy/CurrencyPrice.h"
#include "ui/battle/players/PanelPlayerInfo.h"
#include "ui/battle/results/UIPanelScore.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::Battle {
class BattlePlayer;
class BattlePlayerSession;
class BattleSession;
}  // namespace Golf::Battle

namespace Golf::UI {

// Closes each course of a battle: it reveals both players' times, then counts down to the next course or, after the
// last, names and pays the winner.
class WindowBattleResult final : public WindowPopUp {
public:
    // The battle counts on this wait when it asks whether the opponent can be on a later course.
    static constexpr int NEXT_LEVEL_SECONDS = static_cast<int>(Battle::BattleManager::NEXT_COURSE_COUNTDOWN);
    static constexpr float AUTO_SUBMIT_TIME = 10;

    // One player's half of the window.
    struct Column {
        Handle<PanelPlayerInfo> panelPlayer;
        Handle<UIPanelScore> panelTime;
        std::vector<Handle<Text>> textTime;  // by course
        Handle<UIPanelScore> panelCoins;
        Handle<UIPanelScore> panelTotal;
        Handle<Battle::BattleEmoji> emoji;
    };

    using WindowPopUp::Open;
    void Open() override;
    void UpdateUI() override;
    void OnOpen() override;
    void OnPressSubmit();

    bool IsWin() const { return isWin; }
    // For the first of the two times.
    Color GetTimeTextColor(float time1, float time2) const;

    void OnEnable() override;
    void OnDisable() override;

    Handle<RectTransform> panel;
    Handle<Text> textTitle;
    Handle<Text> textSubTitle;
    Handle<GameObject> textNextHole;
    Handle<Text> textNextHoleNum;
    Color colorRed;
    Color colorGreen;
    Color colorYellow;
    Handle<Animator> animatorDefeat;
    Handle<Animator> animatorVictory;
    Column P1;  // the local player
    Column P2;
    Handle<GameObject> buttonSubmit;
    Handle<Image> buttonSubmitImageFill;
    Handle<Text> buttonSubmitText;

private:
    void FillIn(const Column& column, const Battle::BattlePlayer* player, const Battle::BattlePlayerSession& own,
                const Battle::BattlePlayerSession& other) const;
    void OnShowEmoji(const Battle::BattlePlayer& player, Battle::Emoji emoji);

    Routine CompleteLevelAnimation();
    Routine Reveal();
    Routine NextLevelAnimation();
    Routine WinLoseAnimation(bool hasWon, CurrencyPrice reward);
    Routine AutoPlay(float duration);

    RoutineHandle autoSubmit;
    bool isWin = false;
    bool isSubmitted = false;
};

}  // namespace Golf::UI
