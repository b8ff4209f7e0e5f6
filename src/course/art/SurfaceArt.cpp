#include "course/art/SurfaceArt.h"

#include <algorithm>

#include "course/art/Paints.h"
#include "course/art/Shapes.h"
#include "engine/core/Random.h"

namespace Golf::Art {
namespace {

constexpr float LAYER = 0.002f;  // between two coats of paint

struct PadColors {
    Color arrows;
    Color plate;
};

PadColors PadColorsOf(int colorType) {
    switch (colorType) {
        case 1: return {0xB6FF5C_rgb, 0x17803F_rgb};
        case 2: return {0xFF6A6A_rgb, 0x7A1838_rgb};
        default: return {WHITE, 0x14907F_rgb};
    }
}

// A band of a surface, which reaches from the band before it to `inset` inside the surface's edge.
struct Coat {
    float inset;
    Color color;
    bool isBlended = false;  // from the colour before it
};

// The coats lie side by side in one plane; the last colour also fills the middle.
void Coats(MeshBuilder& builder, Vec2 size, float cornerRadius, float y, const std::vector<Coat>& coats) {
    const auto edge = [&](float inset) {
        inset = std::min(inset, 0.45f * std::min(size.x, size.y));
        const float radius = std::max(cornerRadius - inset * 0.7f, 0.004f);
        return Outlines::AtHeight(Outlines::RoundedRectangle(size - 2 * inset, radius, 7), y);
    };
    Coat outer{0, coats.front().color};
    for (const Coat& coat : coats) {
        builder.Band(edge(coat.inset), edge(outer.inset), coat.color, coat.isBlended ? outer.color : coat.color);
        outer = coat;
    }
    builder.FaceTowards(Axis::UP, edge(outer.inset), outer.color);
}

// Draws a mark at loosely even places inside a surface.
void Scatter(MeshBuilder& builder, Vec2 size, float spacing, const std::function<void()>& mark) {
    constexpr float MARGIN = 0.13f;
    const Vec2 room = glm::max(size - 2 * MARGIN, 0.0f);
    const glm::ivec2 count = glm::max(glm::round(room / spacing), 1.0f);
    const float scale = std::min({size.x, size.y, 4 * MARGIN}) / (4 * MARGIN);
    RandomStream random(static_cast<uint64_t>(size.x * 100 + size.y * 1000));
    for (int i = 0; i < count.x * count.y; ++i) {
        const Vec2 cell = Vec2(i % count.x, i / count.x) + Vec2{random.Range(0.25f, 0.75f), random.Range(0.25f, 0.75f)};
        const Vec2 place = (cell / Vec2(count) - 0.5f) * room;
        const auto placed = builder.At({place.x, 4 * LAYER, place.y}, {}, scale * random.Range(0.8f, 1.0f));
        mark();
    }
}

}  // namespace

Color PadColor(int colorType) {
    return PadColorsOf(colorType).arrows;
}

MeshPtr PadPlate(Vec2 size, int colorType) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto [arrows, plate] = PadColorsOf(colorType);
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, size, 0.06f, PAD_CHEVRONS_HEIGHT - LAYER, {{0.02f, Lerp(arrows, WHITE, 0.5f)}, {0.03f, plate}});
    });
}

MeshPtr JumpPad(Vec2 size) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        constexpr float HEIGHT = 0.02f;
        builder.Loft(Outlines::RoundedRectangle(size, 0.08f),
                     {{-0.035f, HEIGHT, 0xFF8A2B_rgb}, {-0.01f, HEIGHT, WHITE}, {0, 0, WHITE}});
        const auto selfLit = builder.With(Finish::SelfLit);
        const float width = std::min(size.x, size.y) * 0.55f;
        Chevron(builder, {0, HEIGHT + LAYER, 0.24f * width}, width, WHITE);
        Chevron(builder, {0, HEIGHT + LAYER, -0.24f * width}, width, 0xFFE05A_rgb);
    });
}

MeshPtr Water(Vec2 size, float cornerRadius) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, size, cornerRadius, 3 * LAYER,
              {{0.028f, 0xFFF6DC_rgb}, {0.058f, 0x1668C4_rgb}, {0.14f, WATER_BLUE}, {0.16f, 0x4FC3FF_rgb, true}});
        Scatter(builder, size, 0.32f, [&] { Squiggle(builder, {}, WHITE); });
    });
}

MeshPtr Sand(Vec2 size, float cornerRadius) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, size, cornerRadius, 3 * LAYER,
              {{0.02f, 0xFFF3CF_rgb}, {0.048f, 0xDDA653_rgb}, {0.14f, SAND_YELLOW}, {0.16f, 0xFFE7A8_rgb, true}});
        Scatter(builder, size, 0.32f, [&] { Squiggle(builder, {}, 0xE8B865_rgb); });
    });
}

MeshPtr Ice(Vec2 size, float cornerRadius) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, size, cornerRadius, 3 * LAYER,
              {{0.028f, WHITE}, {0.058f, 0x8FE0F7_rgb}, {0.14f, ICE_BLUE}, {0.16f, 0xCDF8FF_rgb, true}});
        const auto gleam = [&](float x, float width, float length) {
            const Vec2 half(length * 0.6f, length);
            const Vec2 left(x, 0), right(x + width, 0);
            builder.Flat({left - half, right - half, right + half, left + half}, 0, WHITE);
        };
        Scatter(builder, size, 0.4f, [&] {
            gleam(-0.06f, 0.05f, 0.1f);
            gleam(0.025f, 0.02f, 0.11f);
        });
    });
}

}  // namespace Golf::Art
