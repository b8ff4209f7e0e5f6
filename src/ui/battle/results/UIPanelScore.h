#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// A caption beside its value.
class UIPanelScore final : public Component {
public:
    // An empty tooltip keeps the old one.
    void SetData(std::string text, std::string score, std::string tooltip = {});
    // Rounded, and grouped in thousands.
    void SetData(std::string text, double score, std::string tooltip = {});
    // The cell always blinks.
    void UpdateScore(double score, bool animate);

    std::string tooltipText;
    Handle<Text> labelText;
    Handle<Text> labelScore;
    Handle<Animator> animator;  // "Blick"
};

}  // namespace Golf::UI
