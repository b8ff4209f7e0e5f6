/*
 * Turns boxes, sprites, blends and text into triangles for the batch. Each Draw method works in
 * the painter's units and picks regions from the atlas at the size RasterScale gives; MakeVertex
 * then applies the transform and tint, and the state's clip goes along with the triangles. Drawing
 * belongs between Begin, which resets the state, and End, which flushes. Later calls paint over
 * earlier ones.
 */
#include "engine/draw2d/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw2d/Fans.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/pipeline/PackedColor.h"

namespace Engine {
namespace {

// Of the text's size.
constexpr float OUTLINE_GROW = 0.085f;
constexpr float OUTLINE_DROP = 0.07f;

constexpr float SHARP_UP_TO = 1.25f;      // of the rest scale: an overshoot or a bump needs no new glyphs
constexpr float MAX_CORNER_PIXELS = 256;  // larger roundings are stretched
// Without a GPU a textured pixel costs several plain ones, so the middle of a large box is drawn on its own.
constexpr float PIXELS_WORTH_A_CALL = 20'000;
// Corners are numbered bottom left, bottom right, top left, top right, so corner % 2 is the column
// and corner / 2 the row.
constexpr std::array<std::uint32_t, 6> QUAD = {0, 1, 2, 2, 1, 3};
constexpr Rect WHOLE{{0, 0}, {1, 1}};

// Matches the quarter pixel steps of the atlas keys, so that a picture is drawn at the very size
// it is filed under: 10.3 becomes 10.25.
float Quantised(float pixels) {
    return std::round(pixels * 4) / 4;
}

// A square of 200 in a rectangle of 100 by 50 shrinks by 0.25 to 50 by 50, centred. Both sides of
// `size` must be above 0.
Rect FitInside(const Rect& rect, Vec2 size) {
    return Rect::Around(rect.centre(), size * std::min(rect.width() / size.x, rect.height() / size.y));
}

}  // namespace

// A full atlas is about to lose the regions that queued triangles use, so they are drawn first.
Painter::Painter() : atlas([this] { batch.Flush(); }) {}

void Painter::Begin(const RenderTarget& target) {
    batch.Begin(target);
    state = {};
    state.clip.max = {static_cast<float>(target.width()), static_cast<float>(target.height())};
}

void Painter::End() {
    batch.Flush();
}

// Builds the box from one corner picture, mirrored into all four corners and stretched along sides
// and middle.
void Painter::DrawBox(const Rect& rect, const BoxPaint& paint) {
    if (rect.isEmpty()) return;
    if (paint.radius <= 0 && paint.stroke <= 0) return AddQuad(nullptr, rect, {}, paint.fill);

    // At least the stroke's width, so that the line lies within the corner cells. It is above 0
    // here, which the division below relies on.
    const float radius = std::min({std::max(paint.radius, paint.stroke), rect.width() / 2, rect.height() / 2});
    const float pixelRadius = std::clamp(std::round(radius * RasterScale()), 1.f, MAX_CORNER_PIXELS);
    // Picture pixels per unit. A radius of 10 at a raster scale of 1.5 gives 15 pixels and 1.5; a
    // radius of 400 at 1 is held to 256 and gives 0.64. Stroke and softness use the same factor
    // and so come out right once stretched.
    const float scale = pixelRadius / radius;
    const Rect uv = atlas.Corner(pixelRadius, Quantised(paint.stroke * scale), Quantised(paint.softness * scale)).uv;

    // The corner picture includes its margin, so the cells must reach as far outside the box.
    const Rect outer = rect.Inset(Insets::All(-Atlas::CORNER_MARGIN / scale));
    const Rect inner = rect.Inset(Insets::All(radius));
    // The uv runs back again in the last two cuts, which mirrors the corner.
    const std::array<Cut, 4> columns{
        {{outer.min.x, uv.min.x}, {inner.min.x, uv.max.x}, {inner.max.x, uv.max.x}, {outer.max.x, uv.min.x}}};
    std::array<Cut, 4> rows{
        {{outer.min.y, uv.max.y}, {inner.min.y, uv.min.y}, {inner.max.y, uv.min.y}, {outer.max.y, uv.max.y}}};
    if (const float top = rect.min.y + paint.bottomBand; paint.bottomBand > 0 && top < inner.max.y) {
        // Both upper cuts fall together, so the top row of cells has no height and the band ends
        // in a straight line. In a box from 0 to 100 with a radius of 20, a band of 30 ends at 30
        // and one of 10 at 20, where the lower rounding stops. The gradient then spans the band.
        rows[2] = rows[3] = {std::max(top, inner.min.y), uv.min.y};
    }
    const Rect middle{{columns[1].at, rows[1].at}, {columns[2].at, rows[2].at}};
    const Vec2 middlePixels = middle.size() * state.transform.scale();
    const bool isMiddlePlain =
        paint.stroke <= 0 && paint.softness <= 0 && middlePixels.x * middlePixels.y > PIXELS_WORTH_A_CALL;
    // The middle is left out for a stroke, which has nothing there, and for a large plain box,
    // whose middle follows without a texture.
    AddGrid(atlas.texture(), columns, rows, paint.fill, paint.stroke > 0 || isMiddlePlain);
    if (!isMiddlePlain) return;
    // Repeats the grid's gradient, so that the middle joins the cells around it without a seam.
    const auto colorAt = [&](float y) {
        return Lerp(paint.fill.bottom, paint.fill.top, InverseLerp(rows[0].at, rows[3].at, y));
    };
    AddQuad(nullptr, middle, {}, {colorAt(middle.max.y), colorAt(middle.min.y)});
}

void Painter::DrawSprite(const Rect& frame, const Sprite& sprite, const SpritePaint& paint) {
    if (!sprite || frame.isEmpty() || paint.fillAmount <= 0) return;
    const Insets& slices = paint.slices;
    const bool isSliced = slices.left + slices.top + slices.right + slices.bottom > 0;

    Rect rect = frame;
    Rect uv = WHOLE;
    // A texture source has no size of its own here, so its slices are measured against the frame.
    Vec2 native = frame.size();
    const Texture* texture = &atlas.texture();
    if (const Sprite::TextureSource* source = sprite.textureSource()) {
        texture = &(*source)(static_cast<int>(std::lround(rect.width() * state.restScale)));
    } else {
        native = atlas.NativeSize(sprite);
        // Guards the divisions by the width in fitting and slicing.
        if (native.x <= 0) return;
        if (paint.keepsAspect && !isSliced) rect = FitInside(frame, native);
        // Slices keep their own size however wide the frame is, so the sprite's own width decides
        // the resolution, not the frame's.
        uv = atlas.SpriteRegion(sprite, (isSliced ? native.x : rect.width()) * RasterScale()).uv;
    }

    if (isSliced) {
        const Rect inner = rect.Inset(slices);
        // The inner part in sprite pixels: a left border of 16 in a sprite 64 wide ends a quarter
        // of the way across the uv.
        const Rect share = Rect{{}, native}.Inset(slices);
        const Vec2 low = uv.At({share.min.x / native.x, share.min.y / native.y});
        const Vec2 high = uv.At({share.max.x / native.x, share.max.y / native.y});
        const std::array<Cut, 4> columns{
            {{rect.min.x, uv.min.x}, {inner.min.x, low.x}, {inner.max.x, high.x}, {rect.max.x, uv.max.x}}};
        const std::array<Cut, 4> rows{
            {{rect.min.y, uv.min.y}, {inner.min.y, low.y}, {inner.max.y, high.y}, {rect.max.y, uv.max.y}}};
        AddGrid(*texture, columns, rows, {}, false);
    } else if (paint.fillAmount < 1 && paint.fillMethod == FillMethod::Radial) {
        // The first case that fits wins: slices ignore fill and rounding, and a partial radial
        // fill ignores rounding.
        AddFan(*texture, rect, uv, Fans::Sweep(rect, paint.fillAmount));
    } else if (paint.cornerRadius > 0) {
        AddFan(*texture, rect, uv, Fans::Rounded(rect, paint.cornerRadius));
    } else {
        const float amount = std::min(paint.fillAmount, 1.f);
        // One share cuts both rectangle and uv, so a partial fill crops the picture and does not
        // squeeze it.
        const Vec2 share = paint.fillMethod == FillMethod::Vertical ? Vec2{1, amount} : Vec2{amount, 1};
        AddQuad(texture, {rect.min, rect.At(share)}, {uv.min, uv.At(share)}, {});
    }
}

void Painter::DrawTexture(const Rect& rect, const Texture& texture) {
    AddQuad(&texture, rect, WHOLE, {});
}

// `cells` must be above 0. With 2 there are 9 points and 4 cells; colours are asked for at the
// points and blended in between.
void Painter::DrawBlend(const Rect& rect, std::uint32_t cells, const std::function<Color(Vec2)>& colorAt) {
    const std::uint32_t row = cells + 1;
    std::vector<Batch::Vertex> corners;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i < row * row; ++i) {
        const Vec2 point = rect.At(Vec2(i % row, i / row) / static_cast<float>(cells));
        corners.push_back(MakeVertex(point, {}, colorAt(point)));
        // Points in the last column or row have no cell to their right or above.
        if (i % row == cells || i / row == cells) continue;
        for (const std::uint32_t corner : QUAD) triangles.push_back(i + corner / 2 * row + corner % 2);
    }
    batch.Add(nullptr, state.clip, corners, triangles);
}

void Painter::DrawText(Vec2 anchor, const TextLayout& layout, Color color, Color outline) {
    if (outline.a > 0) {
        // Each pass covers the whole text before the next, so no outline lies over a neighbour's
        // face.
        AddGlyphs(anchor, layout, outline, OUTLINE_GROW, OUTLINE_DROP);
        AddGlyphs(anchor, layout, outline, OUTLINE_GROW, 0);
    }
    AddGlyphs(anchor, layout, color, 0, 0);
}

// Doubles rather than following the scale, so that a growing shape does not fill the atlas with copies.
float Painter::RasterScale() const {
    // At a rest scale of 2, a scale of 2.4 stays at 2 and 2.6 goes to 4. Shrinking keeps the rest
    // scale, which must be above 0 for the doubling to end.
    const float scale = state.transform.scale();
    float raster = state.restScale;
    while (scale > raster * SHARP_UP_TO) raster *= 2;
    return raster;
}

Batch::Vertex Painter::MakeVertex(Vec2 point, Vec2 uv, Color color) const {
    const Color& tint = state.tint;
    // The batch blends premultiplied colours. Capping each channel at 1 before the multiplication
    // keeps it from exceeding alpha.
    const float alpha = std::clamp(color.a * tint.a, 0.f, 1.f);
    const auto scaled = [alpha](float value) { return std::min(value, 1.f) * alpha; };
    return {state.transform(point), uv,
            Pack({scaled(color.r * tint.r), scaled(color.g * tint.g), scaled(color.b * tint.b), alpha})};
}

void Painter::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Gradient& fill) {
    const auto corner = [&](Vec2 share, Color color) { return MakeVertex(rect.At(share), uv.At(share), color); };
    const std::array corners{corner({0, 0}, fill.bottom), corner({1, 0}, fill.bottom), corner({0, 1}, fill.top),
                             corner({1, 1}, fill.top)};
    batch.Add(texture, state.clip, corners, QUAD);
}

void Painter::AddGrid(const Texture& texture, std::span<const Cut, 4> columns, std::span<const Cut, 4> rows,
                      const Gradient& fill, bool isHollow) {
    std::array<Batch::Vertex, 16> corners;
    std::array<std::uint32_t, 9 * QUAD.size()> triangles;
    std::size_t count = 0;
    for (std::uint32_t y = 0; y < 4; ++y) {
        const Color color = Lerp(fill.bottom, fill.top, (rows[y].at - rows[0].at) / (rows[3].at - rows[0].at));
        for (std::uint32_t x = 0; x < 4; ++x) {
            corners[y * 4 + x] = MakeVertex({columns[x].at, rows[y].at}, {columns[x].uv, rows[y].uv}, color);
            // Sixteen points bound nine cells, or eight when hollow, so `count` can stay below the
            // array's size and only that part is passed on.
            if (x == 3 || y == 3 || (isHollow && x == 1 && y == 1)) continue;
            for (const std::uint32_t corner : QUAD) triangles[count++] = (y + corner / 2) * 4 + x + corner % 2;
        }
    }
    batch.Add(&texture, state.clip, corners, std::span(triangles).first(count));
}

void Painter::AddFan(const Texture& texture, const Rect& rect, const Rect& uv, std::span<const Vec2> outline) {
    const auto corner = [&](Vec2 point) {
        const Vec2 along = point - rect.min;
        return MakeVertex(point, uv.At({along.x / rect.width(), along.y / rect.height()}), Color::White());
    };
    // Vertex 0 is the centre and outline point i is vertex i + 1. The outline must not be empty; n
    // points give n - 1 triangles.
    std::vector corners{corner(rect.centre()), corner(outline.front())};
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 1; i < outline.size(); ++i) {
        corners.push_back(corner(outline[i]));
        triangles.insert(triangles.end(), {0, i, i + 1});
    }
    batch.Add(&texture, state.clip, corners, triangles);
}

void Painter::AddGlyphs(Vec2 anchor, const TextLayout& layout, Color color, float grow, float drop) {
    const float raster = RasterScale();
    // True when glyph pictures fall one to one on the target's pixels; only then does snapping to
    // a row make sense.
    const bool isAtRest = state.transform.isUpright() && std::abs(state.transform.yAxis.y / raster - 1) < 0.001f;
    for (const auto& [character, place] : layout.glyphs()) {
        const float pixelSize = Quantised(character.size * raster);
        if (pixelSize < 1) continue;
        // A size of 40 pixels with the outline's 0.085 asks for 3.4, rounded to 3.5.
        const Atlas::Region glyph =
            atlas.Glyph(character.weight, character.code, pixelSize, Quantised(pixelSize * grow));

        Vec2 pen = anchor + place;
        if (isAtRest) {  // a baseline between two rows of pixels would blur the whole line
            const float row = state.transform(pen).y;
            // A baseline at row 100.3 moves down by 0.3 pixels, turned back into units. The drop
            // is added afterwards, so face and outline get the same shift.
            pen.y += (std::round(row) - row) / raster;
        }
        pen.y -= character.size * drop;
        const Vec2 corner = pen + glyph.offset / raster;
        // Outlines keep one colour throughout. A face coloured by a tag keeps that colour but
        // still fades with the text's alpha.
        const Color own =
            grow > 0 || !character.color ? color : character.color->WithAlpha(character.color->a * color.a);
        // Queued before the next glyph is asked for, since that request may reset the atlas and
        // make this region stale.
        AddQuad(&atlas.texture(), {corner, corner + glyph.size / raster}, glyph.uv, own);
    }
}

}  // namespace Engine
