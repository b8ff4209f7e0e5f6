#include "course/art/SurfaceArt.h"

#include <algorithm>
#include <cmath>

#include "course/art/IdleMotion.h"
#include "course/art/Paints.h"
#include "course/art/Shapes.h"
#include "engine/core/Random.h"

namespace Golf::Art {
namespace {

constexpr float LAYER = 0.002f;  // between two coats of paint
// Round enough to read as a pond; a ball that drowns in the water's square corner still touches the drawn water.
constexpr float POOL_CORNER = 0.32f;
constexpr float POOL_MARGIN = 0.018f;  // so that no ball drowns on what looks like land
// How much rounder a bunker is drawn than it acts: its far corners stay within a ball of the sand.
constexpr float BUNKER_ROUNDING = 0.13f;
// A bunker curves like a bean, by this share of its wander; the rest meanders.
constexpr float BUNKER_BEND = 0.7f;
// The cut across each corner of a floe, along either side: its corner stays within a ball of the ice.
constexpr float FLOE_CHAMFER = 0.08f;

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
void Coats(MeshBuilder& builder, const Outline& shore, Vec2 size, float y, const std::vector<Coat>& coats) {
    const auto edge = [&](float inset) {
        inset = std::min(inset, 0.45f * std::min(size.x, size.y));
        Outline shrunk = shore;
        for (Vec2& point : shrunk) point *= 1.0f - 2 * inset / size;
        return shrunk;
    };
    Coat outer{0, coats.front().color};
    for (const Coat& coat : coats) {
        builder.Band(Outlines::AtHeight(edge(coat.inset), y), Outlines::AtHeight(edge(outer.inset), y), coat.color,
                     coat.isBlended ? outer.color : coat.color);
        outer = coat;
    }
    builder.Flat(edge(outer.inset), y, outer.color);
}

// The same for the same size, so that a course always looks the same.
RandomStream RandomFor(Vec2 size) {
    return RandomStream(static_cast<uint64_t>(size.x * 100 + size.y * 1000));
}

// Cuts every edge into pieces no longer than `step`.
Outline Subdivided(const Outline& outline, float step) {
    Outline fine;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float pieces = std::ceil(glm::distance(from, to) / step);
        for (float piece = 0; piece < pieces; ++piece) fine.push_back(Lerp(from, to, piece / pieces));
    }
    return fine;
}

// A rounded rectangle whose edge meanders, as a pool's or a bunker's does. With `bend` (0 to 1) both long sides bow
// the same way, as a bean's do; the whole edge strays at most SHORE_WANDER.
Outline WavyShore(Vec2 size, float cornerRadius, float bend = 0) {
    constexpr float WAVELENGTH = 0.9f;
    constexpr float CORNER_REACH = 0.75f;
    Outline shore = Subdivided(Outlines::RoundedRectangle(size, cornerRadius, 8), 0.05f);
    // An odd number, so that no two sides are alike.
    const float waves = std::max(std::round((size.x + size.y) / WAVELENGTH), 1.0f) * 2 + 1;
    RandomStream random = RandomFor(size);
    const float phase = random.Range(0.0f, 2 * PI);
    const bool isLong = size.x >= size.y;
    const float length = isLong ? size.x : size.y;
    const float bowSide = random.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < shore.size(); ++i) {
        const float around = 2 * PI * static_cast<float>(i) / static_cast<float>(shore.size());
        // The sides bulge and the corners give way, or the shape would be a cushion's.
        const Vec2 reach = glm::abs(2.0f * shore[i] / size);
        const float bulge = std::cos(PI * std::min(reach.x * reach.y / CORNER_REACH, 1.0f));
        const float swell = (1 - bend) * (0.7f * bulge + 0.3f * std::sin(waves * around + phase));
        shore[i] *= 1.0f + 2 * SHORE_WANDER * swell / size;
        const float bow = bowSide * bend * SHORE_WANDER * std::cos(PI * (isLong ? shore[i].x : shore[i].y) / length);
        (isLong ? shore[i].y : shore[i].x) += bow;
    }
    return shore;
}

// A floe: its corners are cut and its sides break into facets that lean in and out by turns, as cracked ice does.
Outline JaggedShore(Vec2 size) {
    constexpr float FACET = 0.3f;
    const float cut = std::min(FLOE_CHAMFER, 0.3f * std::min(size.x, size.y));
    Outline shore = Subdivided(Outlines::RoundedRectangle(size, cut, 1), FACET);
    RandomStream random = RandomFor(size);
    for (std::size_t i = 0; i < shore.size(); ++i) {
        const float stray = i % 2 ? random.Range(-1.0f, -0.3f) : random.Range(0.3f, 1.0f);
        shore[i] *= 1.0f + 2 * SHORE_WANDER * stray / size;
    }
    return shore;
}

// Draws a mark at loosely even places inside a surface.
void Scatter(MeshBuilder& builder, Vec2 size, float spacing, const std::function<void()>& mark) {
    constexpr float MARGIN = 0.13f;
    const Vec2 room = glm::max(size - 2 * MARGIN, 0.0f);
    const glm::ivec2 count = glm::max(glm::round(room / spacing), 1.0f);
    const float scale = std::min({size.x, size.y, 4 * MARGIN}) / (4 * MARGIN);
    RandomStream random = RandomFor(size);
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
        Coats(builder, Outlines::RoundedRectangle(size, 0.06f, 7), size, PAD_CHEVRONS_HEIGHT - LAYER,
              {{0.02f, Lerp(arrows, WHITE, 0.5f)}, {0.03f, plate}});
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

MeshPtr Water(Vec2 size, Banks banks) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        const Vec2 drawn = banks == Banks::Free ? size + 2 * POOL_MARGIN : size;
        Coats(builder, banks == Banks::Free ? WavyShore(drawn, POOL_CORNER) : Outlines::Rectangle(drawn), drawn,
              3 * LAYER,
              {{0.026f, 0xFFF6DC_rgb}, {0.056f, 0x1668C4_rgb}, {0.14f, WATER_BLUE}, {0.16f, 0x4FC3FF_rgb, true}});
    });
}

void AddRipples(GameObject& water, Vec2 size) {
    constexpr float PERIOD = 3.4f;
    constexpr Vec2 DRIFT{0.04f, 0.014f};
    // Two sets that drift against each other.
    for (const int set : {0, 1}) {
        const MeshPtr ripples = Mesh::Lazy([=](MeshBuilder& builder) {
            const auto painted = builder.With(Finish::Decal);
            int count = 0;
            Scatter(builder, size - 2 * DRIFT.x, 0.26f, [&] {
                if (count++ % 2 == set) Squiggle(builder, {}, set == 0 ? WHITE : 0xC8EEFF_rgb);
            });
        });
        const auto drift = [=](MeshRenderer& renderer, float time, const View&) {
            const float angle = 2 * PI * time / PERIOD + PI * static_cast<float>(set);
            renderer.transform().SetLocalPosition({DRIFT.x * std::sin(angle), 0, DRIFT.y * std::cos(angle)});
        };
        IdleMotion::Add(water, "Ripples", ripples, drift).castsShadow = false;
    }
}

MeshPtr Sand(Vec2 size, float cornerRadius) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, WavyShore(size, cornerRadius + BUNKER_ROUNDING, BUNKER_BEND), size, 3 * LAYER,
              {{0.02f, 0xFFF3CF_rgb}, {0.048f, 0xDDA653_rgb}, {0.14f, SAND_YELLOW}, {0.16f, 0xFFE7A8_rgb, true}});
        Scatter(builder, size, 0.32f, [&] { Squiggle(builder, {}, 0xE8B865_rgb); });
    });
}

MeshPtr Ice(Vec2 size, Banks banks) {
    return Mesh::Lazy([=](MeshBuilder& builder) {
        const auto painted = builder.With(Finish::Decal);
        Coats(builder, banks == Banks::Free ? JaggedShore(size) : Outlines::Rectangle(size), size, 3 * LAYER,
              {{0.028f, WHITE}, {0.058f, 0x8FE0F7_rgb}, {0.14f, ICE_BLUE}, {0.16f, 0xCDF8FF_rgb, true}});
        // Streaks of reflected sky, slanting across the floe as on glass.
        const auto gleam = [&](float z, float width, float length) {
            const Vec2 half(length, length * 0.45f);
            const Vec2 near(0, z), far(0, z + width);
            builder.Flat({near - half, near + half, far + half, far - half}, 0, WHITE.WithAlpha(0.85f));
        };
        Scatter(builder, size, 0.4f, [&] {
            gleam(-0.05f, 0.035f, 0.13f);
            gleam(0.02f, 0.016f, 0.09f);
        });
    });
}

}  // namespace Golf::Art
