#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw2d/Picture.h"

namespace Engine {

// Black is the game's voice; Sentence, a step lighter, reads better in running text.
enum class FontWeight { Black, Sentence };

// A glyph at one pixel size, white on transparent.
struct GlyphPicture {
    Picture picture;
    int left = 0;  // pixels from the pen to the picture's left edge
    int top = 0;   // pixels from the baseline up to its top edge
};

// One weight of the game's typeface. Needs no GL context.
class Font {
public:
    // Half the height of capitals and digits, as a share of the size: lines are centred on this height.
    static constexpr float MIDLINE = 0.365f;

    static Font& Get(FontWeight weight);

    explicit Font(const std::string& path);
    ~Font();

    // How far the pen moves, as a share of the size.
    float Advance(char32_t code);
    // `grow` pixels of rounded outline are added all around.
    GlyphPicture Rasterise(char32_t code, float pixelSize, float grow);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
