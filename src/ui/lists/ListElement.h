/*
 * Defines the base for list rows, where SetData stores the data and then calls the virtual
 * UpdateUI to redraw, along with two row types that add widget handles.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/gauges/Bar.h"
#include "ui/gauges/PanelStars.h"

namespace Golf::UI {

struct ListElementData {};

// One row of a list.
class ListElement : public Component {
public:
    ListElementData data;

    virtual void SetData(const ListElementData& newData) {
        // Copied by value as the base type, so fields added in a derived data type would not be
        // kept.
        data = newData;
        UpdateUI();
    }
    // Does nothing by default; a row type overrides it to draw from the stored data.
    virtual void UpdateUI() {}
};

class ListElementAchievement final : public ListElement {
public:
    Handle<PanelStars> panelStars;
    Handle<Bar> progressBar;
    Handle<Button> buttonClaim;
    Handle<Image> iconReward;
    Handle<Text> labelTitle;
    Handle<Text> labelDesc;
    Handle<Text> labelRewardAmount;
    Handle<Text> labelRewardProgress;
};

class ListElementLeaderboard final : public ListElement {
public:
    Handle<Image> icon;
    Handle<Text> labelNumber;
    Handle<Text> labelName;
    Handle<Text> labelScore;
};

}  // namespace Golf::UI
