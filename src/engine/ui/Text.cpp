/*
 * Keeps a string and its style, and lays them out only when the layout is first asked for. Changes
 * go through Refresh, which drops the cached layout and, for Fit::Grow, resizes the rectangle to
 * the text.
 */
#include "engine/ui/Text.h"

#include "engine/draw2d/Painter.h"

namespace Engine {

void Text::SetText(std::string text) {
    if (text == content) return;
    content = std::move(text);
    Refresh();
}

std::string Text::plainText() const {
    return look.isRich ? StripMarkup(content) : content;
}

void Text::SetStyle(const TextStyle& style) {
    look = style;
    Refresh();
}

void Text::SetFit(Fit fit) {
    fitting = fit;
    Refresh();
}

void Text::SetMaxWidth(float width) {
    maxWidth = width;
    Refresh();
}

float Text::preferredWidth() const {
    return TextLayout(content, look).size().x;
}

const TextLayout& Text::layout() const {
    if (!cachedLayout) cachedLayout = TextLayout::Fitted(content, look, rectTransform().size(), fitting == Fit::Wrap);
    return *cachedLayout;
}

void Text::Paint(Painter& painter, const Rect& rect) const {
    const float across = look.align == TextAlign::Left ? 0 : (look.align == TextAlign::Centre ? 0.5f : 1);
    // The anchor is the middle of the left edge, the centre or the middle of the right edge. The
    // outline's alpha is multiplied by the text's, so both fade together.
    painter.DrawText(rect.At({across, 0.5f}), layout(), color, outline.WithAlpha(outline.a * color.a));
}

void Text::Refresh() {
    cachedLayout.reset();
    if (fitting != Fit::Grow) return;
    // Measured without fitting, because layout() depends on the very size being set here. A text
    // 500 wide with a maxWidth of 300 gets a rectangle 300 wide.
    const Vec2 size = TextLayout(content, look).size();
    rectTransform().SetSize({std::min(size.x, maxWidth), size.y});
}

}  // namespace Engine
