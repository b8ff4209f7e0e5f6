#pragma once

#include <span>

#include "engine/draw2d/Affine2.h"
#include "engine/draw2d/Atlas.h"
#include "engine/draw2d/Batch.h"
#include "engine/draw2d/Paint.h"
#include "engine/draw2d/TextLayout.h"

namespace Engine {

// Paints boxes, sprites and text, back to front, in as few draw calls as their order allows. Needs a GL context.
class Painter {
public:
    // Where and how the following shapes land.
    struct State {
        Affine2 transform;    // from the shapes' units to pixels
        float restScale = 1;  // pixels a unit when nothing is animating: glyphs and corners are cut for this scale
        Color tint;
        Rect clip;  // pixels
    };

    State state;

    Painter();

    // Resets `state`. The target must last until End, which draws everything.
    void Begin(const RenderTarget& target);
    void End();

    void DrawBox(const Rect& rect, const BoxPaint& paint);
    void DrawSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint = {});
    // The texture must last until End.
    void DrawTexture(const Rect& rect, const Texture& texture);
    // Colours the corners of a grid of `cells` by `cells`, and blends between them.
    void DrawBlend(const Rect& rect, std::uint32_t cells, const std::function<Color(Vec2)>& colorAt);
    // `anchor` is where the layout's origin goes. The outline is a rounded edge with a drop below it.
    void DrawText(Vec2 anchor, const TextLayout& layout, Color color, Color outline);

private:
    // One of the lines that cut a rectangle into cells: its place, and the texture coordinate there.
    struct Cut {
        float at;
        float uv;
    };

    float RasterScale() const;
    Batch::Vertex MakeVertex(Vec2 point, Vec2 uv, Color color) const;
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Gradient& fill);
    void AddGrid(const Texture& texture, std::span<const Cut, 4> columns, std::span<const Cut, 4> rows,
                 const Gradient& fill, bool isHollow);
    // A convex or star-shaped outline around the middle of `rect`, showing that part of the picture.
    void AddFan(const Texture& texture, const Rect& rect, const Rect& uv, std::span<const Vec2> outline);
    void AddGlyphs(Vec2 anchor, const TextLayout& layout, Color color, float grow, float drop);

    Batch batch;
    Atlas atlas;
};

}  // namespace Engine
