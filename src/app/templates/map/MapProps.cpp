/*
 * Holds the tables of what can stand on an island: landmarks that are found by name, and a set of
 * plants for each skin. The pointers and spans handed out lead into constant tables, so they stay
 * valid for as long as the program runs.
 */
#include "app/templates/map/MapProps.h"

#include "course/art/Landmarks.h"
#include "course/art/Plants.h"

namespace Golf::App::MapProps {
namespace {

using namespace Art;

// The names are those that data/map.json uses, and loading the map throws for a name that is not
// here. Radius and height are given after scaling, so they must change along with the scale: the
// same Pyramid needs 0.62 at scale 1.6 and 0.36 at 0.9.
constexpr std::pair<std::string_view, Prop> LANDMARKS[] = {
    {"Windmill", {Windmill, 1.7f, 0.5f, 1.3f}},
    {"Cottage", {Cottage, 1.45f, 0.46f, 0.65f}},
    {"Lighthouse", {Lighthouse, 1.7f, 0.3f, 1.36f}},
    {"Pond", {Pond, 2.5f, 0.56f, 0}},
    {"Toadstool", {Mushroom, 6, 0.34f, 0.6f}},
    {"Fence", {Fence, 1.6f, 0.3f, 0.2f}},
    {"Pyramid", {Pyramid, 1.6f, 0.62f, 0.88f}},
    {"SmallPyramid", {Pyramid, 0.9f, 0.36f, 0.5f}},
    {"Column", {Column, 1.4f, 0.16f, 0.62f}},
    {"Obelisk", {Obelisk, 1.6f, 0.22f, 1.04f}},
    {"Tent", {Tent, 1.5f, 0.42f, 0.6f}},
    {"Mesa", {Mesa, 1.7f, 0.5f, 1.02f}},
    {"RockArch", {RockArch, 1.8f, 0.52f, 0.9f}},
    {"WaterTower", {WaterTower, 1.6f, 0.3f, 1.04f}},
    {"Campfire", {Campfire, 1.8f, 0.22f, 0.25f}},
    {"Cabin", {Cabin, 1.45f, 0.46f, 0.65f}},
    {"Snowman", {Snowman, 1.9f, 0.22f, 0.68f}},
    {"Igloo", {Igloo, 1.6f, 0.42f, 0.35f}},
    {"IceSpires", {IceSpires, 1.7f, 0.32f, 0.85f}},
};

// Both Trees are 0.6 of their scale tall: 0.69 at 1.15 and 0.54 at 0.9.
constexpr Prop GRASS[] = {{Tree, 1.15f, 0.25f, 0.69f},
                          {Tree, 0.9f, 0.2f, 0.54f},
                          {BlossomTree, 1.15f, 0.25f, 0.69f},
                          {Pine, 1.05f, 0.2f, 0.7f},
                          {Bush, 1.2f, 0.14f, 0.18f}};
constexpr Prop SAND[] = {{Palm, 1.25f, 0.42f, 0.8f}, {Palm, 1, 0.36f, 0.65f}, {Cactus, 0.7f, 0.24f, 0.36f}};
constexpr Prop CANYON[] = {{Cactus, 1.1f, 0.3f, 0.57f}, {Cactus, 0.75f, 0.24f, 0.4f}, {Mesa, 0.8f, 0.34f, 0.48f}};
constexpr Prop SNOW[] = {
    {SnowyPine, 1.25f, 0.25f, 0.84f}, {SnowyPine, 0.9f, 0.2f, 0.6f}, {IceSpires, 0.6f, 0.2f, 0.3f}};

}  // namespace

const Prop* FindLandmark(std::string_view name) {
    // Bound by reference, so that the address returned is that of the table's entry and not of a
    // local copy.
    for (const auto& [known, prop] : LANDMARKS) {
        if (known == name) return &prop;
    }
    return nullptr;
}

std::span<const Prop> Plants(TrackSkinType skin) {
    switch (skin) {
        case TrackSkinType::Sand: return SAND;
        case TrackSkinType::Canyon: return CANYON;
        case TrackSkinType::Snow: return SNOW;
        // Any skin without a case of its own grows the grass plants.
        default: return GRASS;
    }
}

}  // namespace Golf::App::MapProps
