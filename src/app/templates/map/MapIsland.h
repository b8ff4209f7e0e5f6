#pragma once

#include "app/templates/map/MapLayout.h"
#include "app/templates/map/MapProps.h"
#include "course/art/WorldPalette.h"
#include "engine/core/Random.h"

namespace Golf::App {

// One piece of land on the map, and what grows on it. Places are on the ground: (x, z).
class MapIsland {
public:
    // The palette comes along, since it cannot be looked up away from the main thread.
    struct Climate {
        TrackSkinType skin;
        Art::WorldPalette palette;
    };

    // The land around a run of levels. Its road goes on to the shore at an end that has a bridge.
    static MapIsland Around(const MapLayout::Island& island, bool hasBridgeBelow, bool hasBridgeAbove,
                            const Climate& climate, RandomStream& random);
    static MapIsland Islet(Vec2 centre, float radius, const Climate& climate, RandomStream& random);

    const Outline& coast() const { return outline; }

    void Draw(MeshBuilder& builder, const std::vector<std::string>& landmarks);

private:
    struct Plot {
        Vec2 centre;
        float radius;
    };

    MapIsland(Outline coast, const Climate& climate, RandomStream& random);

    void DrawLand(MeshBuilder& builder) const;
    void DrawRoad(MeshBuilder& builder) const;
    void DrawPatches(MeshBuilder& builder);
    void DrawLitter(MeshBuilder& builder);
    // False when no room was found.
    bool Plant(MeshBuilder& builder, const MapProps::Prop& prop, int attempts, float maxDistanceFromMiddle);

    // Of the rectangle around the coast, in which RandomPlace draws.
    float area() const { return (high.x - low.x) * (high.y - low.y); }
    Vec2 RandomPlace();
    // On the land, on nothing else, and hiding neither the road nor a level.
    bool HasRoom(Vec2 place, float radius, float height) const;

    Outline outline;
    Outline road;
    Outline levels;
    std::vector<Plot> taken;
    TrackSkinType skin;
    const Art::WorldPalette& palette;
    RandomStream random;
    Vec2 low;
    Vec2 high;
};

}  // namespace Golf::App
