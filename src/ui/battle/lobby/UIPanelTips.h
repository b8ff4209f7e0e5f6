#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Fades from one tip to the next for as long as it is shown.
class UIPanelTips final : public Component {
public:
    // Ignored until the present tip has had time to be read.
    void ShowNextTip();
    std::string CurrentTip() const;

    void OnEnable() override;

    Handle<Text> label;
    std::vector<std::string> tips;

private:
    Routine ShowNextTipAnimation();
    Routine SetTextAlpha(float endAlpha, float time);

    int currentTipIndex = -1;
    bool canChange = true;
    RoutineHandle tip;
};

}  // namespace Golf::UI
