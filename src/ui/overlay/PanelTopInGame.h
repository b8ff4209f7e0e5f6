#pragma once

#include "engine/ui/Text.h"
#include "ui/gauges/Bar.h"
#include "ui/gauges/PanelStars.h"
#include "ui/overlay/PanelQuestIndicator.h"
#include "ui/widgets/PanelSide.h"

namespace Golf::UI {

// The bar above a level in play: hits left, score with its stars, and the quest.
class PanelTopInGame final : public PanelSide {
public:
    void UpdateUI() override;
    void SetHits(int hits);
    void SetFillPercent(float fill);
    void OnStatusChange(QuestManager::Status status);

    void OnEnable() override;
    void OnDisable() override;

    Handle<PanelStars> panelStars;
    Handle<PanelQuestIndicator> panelQuestIndicator;
    Handle<Text> labelHits;
    Handle<Animator> animatorHits;  // "Change"
    Handle<Text> labelScore;
    Handle<Bar> barScore;
};

}  // namespace Golf::UI
