#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Lines up the active children, each at its own size, around the middle of its rectangle. It works only in a frame in
// which a child came, went or changed size.
class LayoutGroup final : public UiElement, public IResizeListener {
public:
    static constexpr int ONE_ROW = 0;

    int columns = ONE_ROW;  // children in each row: 1 makes a column, more a grid
    Vec2 spacing;
    Insets padding;
    Vec2 alignment{0.5f, 0.5f};  // where the children go when there is room to spare; (0, 1) is top left
    // The rectangle takes the children's size, plus the padding.
    bool fitsWidth = false;
    bool fitsHeight = false;

    void MarkDirty();
    // Every marked group, now. The frame loop calls it; call it yourself to read a position that just changed.
    static void ArrangeDirty();

    void OnEnable() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }

private:
    void Arrange();

    bool isDirty = false;
};

}  // namespace Engine
