#pragma once

#include <string>
#include <vector>

#include "course/data/TrackSkinType.h"
#include "engine/core/Math.h"
#include "foundation/Namespaces.h"

namespace Golf::App {

// Where everything on the quest map lies, from data/map.json. A page's coordinates are canvas units from the middle of
// its bottom edge.
struct MapLayout {
    static constexpr Vec2 PAGE_SIZE{1440, 2400};
    // The land reaches this far beyond an island's first and last level.
    static constexpr float SHORE = 130;

    struct Island {
        std::vector<Vec2> points;  // one for each level
        std::vector<std::string> landmarks;
    };

    struct Page {
        TrackSkinType skin{};
        std::vector<Island> islands;  // a bridge leads from each to the next
    };

    std::vector<Page> pages;

    static MapLayout Load();
};

}  // namespace Golf::App
