/*
 * Builds a skin for each of four worlds from that world's palette, and finds them by type. A skin
 * also lists its decorations, from which a random one of a given size can be drawn. The pointers
 * handed out lead into the shared list or into a skin's own decorations, so they last only as long
 * as those do.
 */
#include "course/data/TrackSkinData.h"

#include "course/art/Scenery.h"
#include "course/art/WorldPalette.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

namespace Golf {
namespace {

using World::DecorationSize;

constexpr Color CUP_COLOR = Color::Hex(0x14152F);
constexpr float CUP_WALL_DARKNESS = 0.6f;
constexpr float TRIM_TOP_LIGHTNESS = 0.15f;
// Brighter, not whiter: white would turn a slope grey wherever it faces away from the sun.
constexpr float SLOPE_BRIGHTNESS = 1.17f;

Color Brightened(Color color, float factor) {
    return {std::min(color.r * factor, 1.0f), std::min(color.g * factor, 1.0f), std::min(color.b * factor, 1.0f), 1};
}

TrackSkinData MakeSkin(TrackSkinType type, std::string_view name) {
    const Art::WorldPalette& palette = Art::WorldPalette::Of(type);
    // Designated initialisers must follow the order in which the members are declared, so moving a
    // member in the struct means moving its line here.
    TrackSkinData skin{
        .type = type,
        .materialSky = palette.environment,
        .materialTrackGround = {palette.bodyUpper},
        .materialTrackGroundLine = {palette.floor},
        .materialTrackBound = {palette.wall},
        .materialLine = {palette.trim},
        .materialLineTop = {Lerp(palette.trim, Color::White(), TRIM_TOP_LIGHTNESS)},
        .materialFinishHole = {Lerp(palette.floorDeep, CUP_COLOR, CUP_WALL_DARKNESS)},
        .materialFinishHoleDown = {CUP_COLOR},
        .materialKeel = {palette.bodyLower},
        .materialPillar = {palette.pillar},
        .materialSlope = {Brightened(palette.floor, SLOPE_BRIGHTNESS)},
        .materialWallShade = {palette.floorDeep},
    };
    for (const auto& [size, sizeName] : {std::pair{DecorationSize::Small, "Small"},
                                         {DecorationSize::Medium, "Medium"},
                                         {DecorationSize::Big, "Big"}}) {
        for (int variant = 0; variant < Art::ISLAND_VARIANTS; ++variant) {
            // The id joins world, size and variant: "Grass", "Medium" and 0 give "GrassMedium0".
            skin.DecorationPrefabs.push_back({fmt::format("{}{}{}", name, sizeName, variant), size, variant});
        }
    }
    return skin;
}

// A new world needs an entry here, or `Find` returns null for its type.
struct Skins {
    std::vector<TrackSkinData> list{MakeSkin(TrackSkinType::Grass, "Grass"), MakeSkin(TrackSkinType::Sand, "Sand"),
                                    MakeSkin(TrackSkinType::Canyon, "Canyon"), MakeSkin(TrackSkinType::Snow, "Snow")};
};

}  // namespace

// Collects the fitting entries anew on each call and draws one of them. A size that no entry has,
// such as `None` in the skins built here, gives null before any draw.
const TrackSkinData::DecorationPrefab* TrackSkinData::GetRamdonDecoration(DecorationSize size) const {
    std::vector<const DecorationPrefab*> fitting;
    for (const DecorationPrefab& prefab : DecorationPrefabs) {
        if (prefab.size == size) fitting.push_back(&prefab);
    }
    return fitting.empty() ? nullptr : fitting[Random::Range(0, static_cast<int>(fitting.size()))];
}

const std::vector<TrackSkinData>& TrackSkinData::all() {
    return PerRun<Skins>().list;
}

const TrackSkinData* TrackSkinData::Find(TrackSkinType type) {
    // Comparing with a second `all().end()` relies on both calls returning the same list.
    const auto found = std::ranges::find(all(), type, &TrackSkinData::type);
    return found == all().end() ? nullptr : &*found;
}

}  // namespace Golf
