#pragma once

#include <optional>
#include <string>

#include "engine/draw2d/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A label in `color`, centred vertically on its rectangle. It never overflows: what does not fit is made smaller.
class Text final : public Graphic, public IResizeListener {
public:
    enum class Fit {
        Grow,    // the rectangle takes the text's size, up to the maximum width
        Shrink,  // the rectangle stays; lines break only at newlines
        Wrap,    // the rectangle stays; lines also break at blanks
    };

    Color outline = Color::Clear();

    const std::string& text() const { return content; }
    void SetText(std::string text);
    // What the player reads: the text without its tags.
    std::string plainText() const;

    const TextStyle& style() const { return look; }
    void SetStyle(const TextStyle& style);
    void SetFit(Fit fit);
    void SetMaxWidth(float width);

    // On one line, at full size.
    float preferredWidth() const;
    const TextLayout& layout() const;

    void Paint(Painter& painter, const Rect& rect) const override;
    void OnResized() override { cachedLayout.reset(); }

private:
    void Refresh();

    std::string content;
    TextStyle look;
    Fit fitting = Fit::Shrink;
    float maxWidth = TextLayout::UNLIMITED;
    mutable std::optional<TextLayout> cachedLayout;
};

}  // namespace Engine
