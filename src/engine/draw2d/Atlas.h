#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/draw2d/Font.h"
#include "engine/draw2d/Rect.h"
#include "engine/draw2d/ShelfPacker.h"
#include "engine/draw2d/Sprite.h"
#include "engine/render/gpu/Texture.h"

namespace Engine {

// The one texture that sprites, glyphs and rounded corners are drawn from, so that a whole screen is one batch.
// Each enters when first asked for, at the pixel size asked for; a full atlas starts afresh.
class Atlas {
public:
    // A place in the atlas. `uv.min` is the picture's bottom left corner.
    struct Region {
        Rect uv;
        Vec2 size;    // pixels
        Vec2 offset;  // of a glyph: pixels from the pen to the bottom left corner
    };

    // `beforeReset` must draw whatever still refers to the present content.
    explicit Atlas(std::function<void()> beforeReset);

    const Texture& texture() const { return *pixels; }

    // The size at which the sprite was made, in its own pixels.
    Vec2 NativeSize(const Sprite& sprite);
    // The smallest halving of the sprite that is about `pixelWidth` wide or more.
    Region SpriteRegion(const Sprite& sprite, float pixelWidth);
    Region Glyph(FontWeight weight, char32_t code, float pixelSize, float grow);
    // The top left corner of a rounded rectangle, from CORNER_MARGIN outside it to the centre of the rounding.
    // With a `stroke` it is a line that wide inside the edge; `softness` widens the edge's fade. All in pixels.
    Region Corner(float radius, float stroke, float softness);

    static constexpr float CORNER_MARGIN = 1;

private:
    Region Insert(Picture picture);
    void StartAfresh();

    std::function<void()> beforeReset;
    std::optional<Texture> pixels;  // Never empty; it keeps its address when it grows.
    ShelfPacker packer;
    std::int64_t lastResetFrame = 0;
    std::unordered_map<std::string, Vec2> nativeSizes;
    std::pair<std::string, Picture> lastLoaded;  // saves decoding a new sprite twice, for its size and its pixels
    std::map<std::pair<std::string, int>, Region> sprites;
    std::unordered_map<std::uint64_t, Region> glyphs;
    std::unordered_map<std::uint64_t, Region> corners;
};

}  // namespace Engine
