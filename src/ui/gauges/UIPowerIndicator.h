#pragma once

#include "course/hud/IPowerMeter.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// The upright gauge that shows the power of the shot being aimed.
class UIPowerIndicator final : public Component, public World::IPowerMeter {
public:
    static constexpr float OFFSET = 6;  // of the line below the pointer

    void Show() override;
    void SetPower(float power) override;
    void SetColor(Color color) override;
    void Hide() override;

    Handle<RectTransform> rectParent;
    Handle<RectTransform> rectPointer;
    Handle<RectTransform> rectPointerLine;
    Handle<Text> text;
    Handle<Graphic> imageColor;
    Handle<Animator> animator;  // "isShowing"
};

}  // namespace Golf::UI
