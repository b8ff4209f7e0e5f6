#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/achievements/Achievement.h"
#include "ui/gauges/Bar.h"
#include "ui/gauges/PanelStars.h"

namespace Golf {

// One row of the achievements list: the tiers won, and the progress or the reward of the present one.
class AchievementUI final : public Component {
public:
    Achievement* achievement = nullptr;  // achievements live for the whole run
    Handle<UI::PanelStars> panelStars;   // one star for each tier claimed
    Handle<UI::Bar> panelProgress;
    Handle<Button> buttonClaim;
    Handle<GameObject> panelReward;
    Handle<GameObject> panelComplete;
    Handle<Image> icon;
    Handle<Image> iconReward;
    Handle<Text> textTitle;
    Handle<Text> textDesc;
    Handle<Text> textProgress;
    Handle<Text> textReward;

    void Init(Achievement& shown);
    void UpdateUI();
    void ClaimButton();
};

}  // namespace Golf
