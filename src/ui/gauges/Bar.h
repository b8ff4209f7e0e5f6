#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// A track that is filled from its left, or from its bottom.
class Bar final : public Component {
public:
    float fill() const { return filled; }
    // 0 to 1.
    void SetFill(float value);

    // What the handle grows by between empty and full, and its fixed size across.
    float width() const;
    float height() const;
    // A round handle that shows at all is at least as long as it is thick.
    float minWidth() const { return hasCap() ? height() : 0; }
    float minHeight() const { return hasCap() ? width() : 0; }

    void Awake() override;

    Handle<RectTransform> bar;
    Handle<RectTransform> handle;  // its anchored position is its inset from the end at which it begins
    bool isVertical = false;
    bool isRound = false;

private:
    bool hasCap() const { return isRound && filled > 0; }
    float Travel(int axis) const;

    float filled = 0;
};

}  // namespace Golf::UI
