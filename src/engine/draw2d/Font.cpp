/*
 * Loads typefaces through FreeType and turns single characters into coverage pictures. Get opens a
 * weight's file at its first use and keeps the font for the run. Advance works in shares of the
 * size and caches its results, while Rasterise sets the face to a pixel size, draws the outline,
 * fattened if asked, and caches nothing itself.
 */
#include "engine/draw2d/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/storage/Assets.h"

namespace Engine {
namespace {

// Indexed by the value of FontWeight, so the order must follow that enum.
constexpr std::array FILES = {"fonts/Mplus1-Black.otf", "fonts/Mplus1-ExtraBold.otf"};

struct LoadedFonts {
    std::array<std::unique_ptr<Font>, FILES.size()> byWeight;
};

// FreeType counts in 64ths: 12.5 becomes 800.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Picture picture(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < picture.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        for (int x = 0; x < picture.width; ++x) picture.SetCoverage(x, y, bitmap.buffer[y * bitmap.pitch + x]);
    }
    return {std::move(picture), glyph.left, glyph.top};
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Face() {
        // The stroker goes before the library it was made from; closing the library also frees the
        // face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font& Font::Get(FontWeight weight) {
    const auto index = static_cast<std::size_t>(weight);
    std::unique_ptr<Font>& font = PerRun<LoadedFonts>().byWeight[index];
    if (!font) font = std::make_unique<Font>(Assets::GeneratedPath(FILES[index]).string());
    return *font;
}

Font::Font(const std::string& path) : face(std::make_unique<Face>()) {
    // Stops at the first step that fails. The handles opened by then are released by Face's
    // destructor as the exception leaves.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path.c_str(), 0, &face->face) ||
        FT_Stroker_New(face->library, &face->stroker)) {
        throw AssetError("Cannot load the font " + path);
    }
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face->face, FT_Get_Char_Index(face->face, code), FT_LOAD_NO_SCALE, &units);
        // Unscaled units over the em give a share that holds at any size: 500 of 1000 is 0.5.
        entry->second = static_cast<float>(units) / face->face->units_per_EM;
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t code, float pixelSize, float grow) {
    FT_Glyph glyph = nullptr;
    // With no resolution given FreeType assumes 72 dots per inch, so a point is a pixel.
    if (FT_Set_Char_Size(face->face, 0, ToFixed(pixelSize), 0, 0) ||
        FT_Load_Char(face->face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->face->glyph, &glyph)) {
        return {};
    }
    if (grow > 0) {
        FT_Stroker_Set(face->stroker, ToFixed(grow), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which makes the whole shape bigger and not just
        // a ring.
        FT_Glyph_StrokeBorder(&glyph, face->stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphPicture result;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
        result = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // By now `glyph` is the bitmap, or the outline if the conversion failed; either is freed here.
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace Engine
