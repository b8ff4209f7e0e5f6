/*
 * Declares the window that celebrates a finished level. Its handles are the widgets it fills, its
 * public methods are the steps of opening and the button presses, and its private coroutines play
 * the sequence one stage at a time, sharing the result held in data.
 */
#pragma once

#include "course/level/LevelData.h"
#include "engine/ui/Button.h"
#include "ui/gauges/PanelStars.h"
#include "ui/level/PanelLikes.h"
#include "ui/level/PanelQuest.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Celebrates a completed level: counts the score up, then hands out the coins and the quest's reward.
class WindowWinGame final : public WindowPopUp {
public:
    using WindowPopUp::Open;
    // The using declaration above keeps the inherited Open overloads callable, since this one
    // would otherwise hide them.
    void Open(const World::LevelData& result);
    void OnOpen() override;
    void UpdateUI() override;
    void SetButtons(bool enable);

    void OnPressHome();
    void OnPressNext();
    void OnPressReplay();
    void OnPressLike();
    void OnPressHate();

    // Not owned; null until Open is given a result.
    const World::LevelData* data = nullptr;
    Handle<PanelStars> panelStars;
    Handle<PanelQuest> panelQuest;
    Handle<PanelLikes> panelLikes;
    Handle<GameObject> effectRays;
    Handle<Text> textTitle;
    Handle<Text> textScore;
    Handle<Text> textCompleted;
    Handle<Text> textCoins;
    Handle<Button> buttonMap;
    Handle<Button> buttonNext;
    Handle<Button> buttonReplay;

private:
    Routine Celebrate();
    Routine CountScore();
    Routine GrantRewards();
    bool OfferRating();
    void Vote(const std::string& eventName);
};

}  // namespace Golf::UI
