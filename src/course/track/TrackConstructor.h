#pragma once

#include <vector>

#include "course/data/TrackData.h"
#include "engine/scene/GameObject.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

class CoinsSpawner;
class Decoration;
class FinishHole;
class PickUpCoin;
class TrackPartBase;
class TrackPartStart;
class WaterSurface;

// The root of a live course. TrackTemplate::Instantiate makes one; TrackEditor builds and changes what is below it.
class TrackConstructor : public Component {
public:
    TrackData data;
    Handle<FinishHole> finishHole;
    Handle<TrackPartStart> partStart;
    std::vector<Handle<TrackPartBase>> parts;  // in course order
    std::vector<Handle<Decoration>> decorations;
    std::vector<std::string> partIcons;  // sprite names, for an editor

    // Sets the scene's sky and, when `isFull`, paints the course. No skin changes nothing.
    void SetSkin(const TrackSkinData* skin, bool isFull);
    void SetSkin(TrackSkinType skin, bool isFull);

    // Raises the parts, from the start on, and the scenery into place.
    void BuildLevelAnimation();
    void StopBuildLevelAnimation();

    // Each is collected on first use, inactive objects included, and then kept.
    const std::vector<Handle<WaterSurface>>& waterList();
    const std::vector<Handle<PickUpCoin>>& coinsList();
    const std::vector<Handle<CoinsSpawner>>& coinsSpawnersList();
    // Collects the coins and spawners anew and answers how many there are together.
    int UpdateCoinsCount();

    GameObject& parentParts();
    GameObject& parentDecorations();

    // The height of the lowest floor above the course's origin, as built: the build-up does not change it.
    float lowestFloor = 0;

private:
    template <class T>
    using Found = std::optional<std::vector<Handle<T>>>;

    template <class T>
    const std::vector<Handle<T>>& Collect(Found<T>& list);
    GameObject& Holder(const char* name);

    Found<WaterSurface> waters;
    Found<PickUpCoin> coins;
    Found<CoinsSpawner> spawners;
};

}  // namespace Golf::World
