/*
 * Keeps pictures of sprites, glyphs and corners in one texture and remembers by key where each
 * lies. A request looks in its map first; on a miss the picture is made and goes through Insert,
 * which finds room, uploads it and returns its region. When there is no room, StartAfresh has the
 * queued drawing done and empties the three maps. So any request may make regions returned earlier
 * stale: queue what uses a region before asking for the next.
 */
#include "engine/draw2d/Atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr int FIRST_SIDE = 1024;
constexpr int USUAL_SIDE = 1536;
constexpr int GROWTH = 512;
constexpr int LARGEST_SIDE = 2048;
constexpr int MAX_PICTURE = LARGEST_SIDE / 2;
constexpr int BORDER = 1;
constexpr float MAX_ENLARGEMENT = 1.1f;  // a halving this much too small still beats one that shimmers
constexpr float STEPS_PER_PIXEL = 4;

// Counts quarter pixels, so 12.3 becomes 49. The mask holds the result to 16 bits, so that it
// cannot spill into the next field of a key.
std::uint64_t Steps(float pixels) {
    return static_cast<std::uint64_t>(std::lround(pixels * STEPS_PER_PIXEL)) & 0xFFFF;
}

// The picture reaches one pixel or more past the centre of the rounding, where coverage no longer
// changes: a radius of 8 gives a centre at 9 and a side of 10.
Picture DrawCorner(float radius, float stroke, float softness) {
    const float centre = radius + Atlas::CORNER_MARGIN;
    const int side = static_cast<int>(std::ceil(centre)) + 1;
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float depth = radius - std::hypot(std::max(centre - x - 0.5f, 0.f), std::max(centre - y - 0.5f, 0.f));
            // Depth is measured inwards from the edge. Without softness a pixel on the edge gets
            // one half; with a softness of 4 full coverage comes at a depth of 4.5.
            float coverage = std::clamp((depth + 0.5f) / (1 + softness), 0.f, 1.f);
            if (softness > 0) coverage *= coverage;
            if (stroke > 0) coverage *= std::clamp(stroke - depth + 0.5f, 0.f, 1.f);
            picture.SetCoverage(x, y, static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }
    return picture;
}

}  // namespace

Atlas::Atlas(std::function<void()> beforeReset)
    : beforeReset(std::move(beforeReset)), pixels(std::in_place, FIRST_SIDE, FIRST_SIDE), packer(FIRST_SIDE) {}

// Decodes a sprite the first time its name is seen and parks the picture in lastLoaded for
// SpriteRegion.
Vec2 Atlas::NativeSize(const Sprite& sprite) {
    const auto [entry, isNew] = nativeSizes.try_emplace(sprite.name());
    if (isNew) {
        lastLoaded = {sprite.name(), sprite.Load()};
        entry->second = {static_cast<float>(lastLoaded.second.width), static_cast<float>(lastLoaded.second.height)};
    }
    return entry->second;
}

Atlas::Region Atlas::SpriteRegion(const Sprite& sprite, float pixelWidth) {
    int halvings = 0;
    // A sprite 512 wide wanted at 140 is halved twice, as 128 * 1.1 still reaches 140; at 150 it
    // is halved once. The floor of 2 ends the loop even for a width of 0.
    for (float half = NativeSize(sprite).x / 2; half * MAX_ENLARGEMENT >= std::max(pixelWidth, 2.f); half /= 2) {
        ++halvings;
    }
    const std::pair key(sprite.name(), halvings);
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;

    Picture picture = lastLoaded.first == sprite.name() ? std::exchange(lastLoaded, {}).second : sprite.Load();
    for (int i = 0; i < halvings; ++i) picture = picture.Halved();
    // Insert may clear the map, so the region is stored after it, here as for glyphs and corners.
    const Region region = Insert(std::move(picture));
    return sprites[key] = region;
}

Atlas::Region Atlas::Glyph(FontWeight weight, char32_t code, float pixelSize, float grow) {
    const std::uint64_t key =
        static_cast<std::uint64_t>(weight) << 56 | std::uint64_t{code} << 32 | Steps(pixelSize) << 16 | Steps(grow);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    // The margin lets a glyph's edge fade out when it sits between pixels.
    const GlyphPicture glyph = Font::Get(weight).Rasterise(code, pixelSize, grow);
    Region region = Insert(glyph.picture.Padded(1));
    // The offset leads to the bottom left corner with the margin counted in: a top of 10 and a
    // height of 12 give -3.
    region.offset = {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top - glyph.picture.height - 1)};
    return glyphs[key] = region;
}

Atlas::Region Atlas::Corner(float radius, float stroke, float softness) {
    const std::uint64_t key = Steps(radius) << 32 | Steps(stroke) << 16 | Steps(softness);
    if (const auto found = corners.find(key); found != corners.end()) return found->second;

    Region region = Insert(DrawCorner(radius, stroke, softness));
    // Cuts the region off at the centre of the rounding. The side is read after Insert, which may
    // have enlarged the texture.
    const float reach = (radius + CORNER_MARGIN) / static_cast<float>(pixels->width());
    region.uv.max.x = region.uv.min.x + reach;
    region.uv.min.y = region.uv.max.y + reach;
    return corners[key] = region;
}

Atlas::Region Atlas::Insert(Picture picture) {
    while (std::max(picture.width, picture.height) > MAX_PICTURE) picture = picture.Halved();
    const Picture padded = picture.Padded(BORDER);
    std::optional place = packer.Allocate(padded.width, padded.height);
    if (!place) {
        StartAfresh();
        place = packer.Allocate(padded.width, padded.height);
    }
    pixels->Upload(place->x, place->y, padded.width, padded.height, padded.pixels.data());

    const Vec2 topLeft{static_cast<float>(place->x + BORDER), static_cast<float>(place->y + BORDER)};
    const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const auto side = static_cast<float>(pixels->width());
    // Rows run downwards in the texture, so the bottom edge has the larger v and uv.min.y exceeds
    // uv.max.y.
    return {{(topLeft + Vec2{0, size.y}) / side, (topLeft + Vec2{size.x, 0}) / side}, size, {}};
}

void Atlas::StartAfresh() {
    // This has to come first, as queued triangles still refer to the old regions.
    beforeReset();
    // Beyond the usual size it grows only for a screen that does not fit, which shows by its filling up again at once.
    const bool isTooSmall = pixels->width() < USUAL_SIDE || Time::frameCount() - lastResetFrame <= 1;
    lastResetFrame = Time::frameCount();
    const int side = std::min(pixels->width() + (isTooSmall ? GROWTH : 0), LARGEST_SIDE);
    // At an unchanged side the old pixels stay and are simply overwritten.
    if (side != pixels->width()) pixels.emplace(side, side);
    packer = ShelfPacker(side);
    sprites.clear();
    glyphs.clear();
    corners.clear();
}

}  // namespace Engine
