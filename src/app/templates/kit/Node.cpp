/*
 * Carries out the placing and styling calls of Node. They change the object at once and return the
 * node, so a chain runs from left to right and a later call can override an earlier one. Calls
 * that use Get also reach a component on a descendant, while those that use GetComponent look at
 * the node's own object.
 */
#include "app/templates/kit/Node.h"

#include "engine/storage/Localization.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace Golf::App {
namespace {

// Changes one part of a label's style and keeps the rest, by editing a copy and setting it whole.
template <class Change>
void Restyle(Text& label, Change change) {
    TextStyle style = label.style();
    change(style);
    label.SetStyle(style);
}

}  // namespace

std::string Term(std::string_view term) {
    return Localization::Text(term);
}

Node Node::Anchored(Vec2 anchor, Vec2 position) const {
    // Read before the anchors change, because a size delta is relative to them. With both anchors
    // at one point it equals the size, so even a stretched node keeps the size it had.
    const Vec2 size = rect().size();
    rect().SetAnchors(anchor, anchor).SetSizeDelta(size).SetAnchoredPosition(position);
    return *this;
}

Node Node::Stretch(const Insets& margins) const {
    rect().Stretch(margins);
    return *this;
}

Node Node::FullWidth(float margin) const {
    RectTransform& own = rect();
    // Only the horizontal anchors are spread. A margin of 20 in a parent 1000 wide gives 960. A
    // later Anchored would pull the anchors together again.
    own.SetAnchors({0, own.anchorMin().y}, {1, own.anchorMax().y}).SetSizeDelta({-2 * margin, own.sizeDelta().y});
    return *this;
}

Node Node::Size(float width, float height) const {
    if (auto* label = target->GetComponent<Text>()) label->SetFit(Text::Fit::Shrink);
    rect().SetSize({width, height});
    return *this;
}

Node Node::AlignLeft() const {
    return Aligned(TextAlign::Left, 0);
}

Node Node::AlignRight() const {
    return Aligned(TextAlign::Right, 1);
}

Node Node::Aligned(TextAlign align, float share) const {
    if (auto* label = target->GetComponent<Text>()) Restyle(*label, [&](TextStyle& style) { style.align = align; });
    if (auto* layout = target->GetComponent<LayoutGroup>()) layout->alignment.x = share;
    // The pivot moves but the anchored position stays, so that position now means the chosen edge.
    // The vertical pivot is kept.
    return Pivot(share, rect().pivot().y);
}

Node Node::Pivot(float x, float y) const {
    rect().SetPivot({x, y});
    return *this;
}

Node Node::Turn(float degrees) const {
    target->transform().SetLocalEulerAngles({0, 0, degrees});
    return *this;
}

Node Node::Scale(float factor) const {
    target->transform().SetLocalScale(factor);
    return *this;
}

Node Node::Named(std::string name) const {
    target->name = std::move(name);
    return *this;
}

Node Node::Hidden() const {
    target->SetActive(false);
    return *this;
}

Node Node::Tint(Color color) const {
    Get<Graphic>().color = color;
    return *this;
}

Node Node::BlocksTouches() const {
    Add<HitArea>();
    return *this;
}

Node Node::Clipped() const {
    Add<RectMask>();
    return *this;
}

Node Node::Stretched() const {
    Get<Image>().keepsAspect = false;
    return *this;
}

Node Node::Outlined(Color outline) const {
    // Overwrites an earlier Tint, so a label that is to have another colour is tinted after this.
    Get<Text>().color = Theme::WHITE;
    Get<Text>().outline = outline;
    return *this;
}

Node Node::MaxWidth(float width) const {
    Get<Text>().SetMaxWidth(width);
    return *this;
}

Node Node::Sentence() const {
    Restyle(Get<Text>(), [](TextStyle& style) { style.weight = FontWeight::Sentence; });
    return *this;
}

Node Node::Plain() const {
    Restyle(Get<Text>(), [](TextStyle& style) { style.isRich = false; });
    return *this;
}

}  // namespace Golf::App
