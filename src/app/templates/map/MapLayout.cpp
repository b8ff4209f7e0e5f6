#include "app/templates/map/MapLayout.h"

#include "app/templates/map/MapProps.h"
#include "engine/storage/Assets.h"

namespace Golf::App {
namespace {

constexpr float CROSSING = 500;  // from the last level of an island to the first of the next

struct IslandRecord {
    std::vector<float> path;  // each level's distance right of the middle
    std::vector<std::string> landmarks;

    JSON_FIELDS(path, landmarks)
};

struct PageRecord {
    std::string skin;  // a TrackSkinType's name
    std::vector<IslandRecord> islands;

    JSON_FIELDS(skin, islands)
};

// Spreads the levels evenly over what the crossings leave of the page's height.
MapLayout::Page Place(const PageRecord& record) {
    const auto skin = ParseEnum<TrackSkinType>(record.skin);
    if (!skin) throw JsonError("skin: there is no " + record.skin);
    MapLayout::Page page{.skin = *skin};
    float steps = 0;
    for (const IslandRecord& island : record.islands) {
        if (island.path.size() < 2) throw JsonError("path: an island needs two levels or more");
        for (const std::string& name : island.landmarks) {
            if (!MapProps::FindLandmark(name)) throw JsonError("landmarks: there is no " + name);
        }
        steps += static_cast<float>(island.path.size() - 1);
    }
    if (record.islands.empty()) throw JsonError("islands: a page needs one or more");

    const float step = (MapLayout::PAGE_SIZE.y - CROSSING * static_cast<float>(record.islands.size())) / steps;
    float y = CROSSING * 0.56f;  // more than half, since a cliff shows below an island and none above
    for (const IslandRecord& island : record.islands) {
        MapLayout::Island& placed = page.islands.emplace_back(MapLayout::Island{{}, island.landmarks});
        for (const float x : island.path) placed.points.emplace_back(x, std::exchange(y, y + step));
        y += CROSSING - step;
    }
    return page;
}

}  // namespace

MapLayout MapLayout::Load() {
    MapLayout layout;
    Assets::ReadJson("data/map.json", [&](const Json& json) {
        for (const PageRecord& page : FromJson<std::vector<PageRecord>>(json)) layout.pages.push_back(Place(page));
    });
    return layout;
}

}  // namespace Golf::App
