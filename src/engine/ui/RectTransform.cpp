/*
 * Works out an object's rectangle from its parent's and passes changes down the tree. The setters
 * store their value and call Resolve, which updates the anchor point and the size, then the
 * children, then the resize listeners and the parent's layout group. SetAnchoredPosition skips all
 * that, since moving changes no rectangle in its own space.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutGroup.h"

namespace Engine {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    auto& added = object.AddComponent<RectTransform>();
    added.Resolve();
    return added;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 share) {
    pivotShare = share;
    Resolve();
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    transform().SetLocalPosition(Vec3(anchorPoint + position, 0));
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 size) {
    delta = size;
    Resolve();
    return *this;
}

RectTransform& RectTransform::Stretch(const Insets& margins) {
    anchors = {{0, 0}, {1, 1}};
    SetSizeDelta({-margins.left - margins.right, -margins.top - margins.bottom});
    // With margins 10 and 30 in a parent 400 wide, delta is -40 and the size 360. A centred pivot
    // goes to 10 - 20 = -10 from the parent's middle, so the left edge lies at 190 - 180 = 10.
    return SetAnchoredPosition(Vec2{margins.left, margins.bottom} + delta * pivotShare);
}

void RectTransform::OnParentChanged() {
    Resolve();
    TellParentLayout();
}

void RectTransform::Resolve() {
    const GameObject* parent = gameObject().parent();
    const RectTransform* around = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Rect frame = around ? around->rect() : Rect();
    const Rect span{frame.At(anchors.min), frame.At(anchors.max)};

    if (const Vec2 point = span.At(pivotShare); point != anchorPoint) {
        // Read before anchorPoint changes, because it is derived from it. Writing it back moves
        // the transform along: with the anchor point going from 100 to 150, a local position of
        // 120 becomes 170.
        const Vec2 position = anchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(position);
    }
    extent = span.size() + delta;
    // Ends the recursion when nothing changed. The rectangle is measured from the pivot, so a new
    // pivot counts as a change even at the same size.
    if (rect() == resolved) return;

    // Stored before anyone is told, so a listener that leads back here with the same rectangle
    // stops at the test above.
    resolved = rect();
    for (const GameObject* child : gameObject().children()) {
        if (auto* inner = child->GetComponent<RectTransform>()) inner->Resolve();
    }
    for (Component* component : gameObject().components()) {
        if (auto* listener = dynamic_cast<IResizeListener*>(component)) listener->OnResized();
    }
    TellParentLayout();
}

void RectTransform::TellParentLayout() const {
    const GameObject* parent = gameObject().parent();
    if (auto* layout = parent ? parent->GetComponent<LayoutGroup>() : nullptr) layout->MarkDirty();
}

}  // namespace Engine
