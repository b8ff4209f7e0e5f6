#include "course/authoring/SceneryPlacer.h"

#include <algorithm>

#include "course/art/Scenery.h"
#include "course/authoring/Footprint.h"
#include "course/camera/HomeView.h"
#include "course/data/TrackSkinData.h"
#include "engine/core/Random.h"

namespace Golf::World {
namespace {

constexpr int ATTEMPTS = 3000;
constexpr DecorationSize SIZES[] = {DecorationSize::Big, DecorationSize::Medium, DecorationSize::Small,
                                    DecorationSize::Medium};
constexpr int ANY_SIZE_EVERY = 25;
// Of open air between an island and the track. Early attempts stay close, since the camera sees little to the sides.
constexpr float MIN_CLEARANCE = 0.14f;
constexpr float MAX_CLEARANCE = 1.2f;
constexpr float ISLAND_CLEARANCE = 0.85f;
// Of an island's top below the nearest floor.
constexpr float MIN_DEPTH = 0.3f;
constexpr float MAX_DEPTH = 0.6f;
// An island's rock is uneven, and a crown may overhang it.
constexpr float BULGE = 1.1f;
constexpr float SIGHT_STEP = 0.1f;

struct Island {
    Vec2 centre;
    float top;
    DecorationSize size;

    float radius() const { return RadiusOf(size) * BULGE; }
};

class Placer {
public:
    explicit Placer(const TrackData& course) : random(course.num), parts(course.parts.begin(), course.parts.end()) {}

    std::vector<Island> Scatter() {
        std::vector<Island> islands;
        for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
            const float reach = Lerp(MIN_CLEARANCE, MAX_CLEARANCE, static_cast<float>(attempt) / ATTEMPTS);
            // Small islands fit more easily, and would crowd out the others if all had the same chance.
            const size_t turn = attempt % ANY_SIZE_EVERY == 0 ? attempt / ANY_SIZE_EVERY : islands.size();
            const Island island = Candidate(SIZES[turn % std::size(SIZES)], reach);
            const auto isApart = [&](const Island& other) {
                return glm::distance(island.centre, other.centre) > island.radius() + other.radius() + ISLAND_CLEARANCE;
            };
            if (std::ranges::all_of(islands, isApart) && IsOutOfTheWay(island)) islands.push_back(island);
        }
        return islands;
    }

    RandomStream random;

private:
    // Beside a random part, with `reach` of air between them.
    Island Candidate(DecorationSize size, float reach) {
        const Footprint& part = parts[random.Range(0, static_cast<int>(parts.size()))];
        Island island{.size = size};
        island.top = part.floor - random.Range(MIN_DEPTH, MAX_DEPTH);
        for (int axis : {0, 1}) island.centre[axis] = random.Range(part.min[axis], part.max[axis]);

        const int axis = random.Range(0, 2);
        const float away = island.radius() + reach;
        island.centre[axis] = random.Range(0, 2) ? part.max[axis] + away : part.min[axis] - away;
        return island;
    }

    // The camera looks down at 45 degrees, so a point at some height above a floor covers the spot that far behind it.
    bool IsOutOfTheWay(const Island& island) const {
        const Vec3 view = YawToDirection(HomeView::YAW);
        const float summit = island.top + Art::ISLAND_HEADROOM * RadiusOf(island.size);
        return std::ranges::all_of(parts, [&](const Footprint& part) {
            const auto clearance = [&](float height) {
                return part.DistanceTo(island.centre + Vec2(view.x, view.z) * (height - part.floor)) - island.radius();
            };
            // Nor should the track hide the island's middle.
            if (clearance(island.top) < -island.radius() / 2 || clearance(part.floor) < MIN_CLEARANCE) return false;
            for (float height = summit; height > part.floor; height -= SIGHT_STEP) {
                if (clearance(height) < 0) return false;
            }
            return true;
        });
    }

    std::vector<Footprint> parts;
};

}  // namespace

std::vector<ItemOnTrackData> PlaceScenery(const TrackData& course) {
    const TrackSkinData* skin = TrackSkinData::Find(course.skin);
    if (!skin || course.parts.empty()) return {};

    Placer placer(course);
    std::vector<Island> islands = placer.Scatter();
    // They rise in this order, and taking the variants in turn keeps twins apart.
    std::ranges::sort(islands, {}, [](const Island& island) { return SqrLength(island.centre); });
    int variant = placer.random.Range(0, Art::ISLAND_VARIANTS);

    std::vector<ItemOnTrackData> decorations;
    for (const Island& island : islands) {
        variant = (variant + 1) % Art::ISLAND_VARIANTS;
        const auto prefab = std::ranges::find_if(skin->DecorationPrefabs, [&](const auto& each) {
            return each.size == island.size && each.variant == variant;
        });
        decorations.push_back({prefab->id, {{island.centre.x, island.top, island.centre.y}, {}, Vec3(1), true}});
    }
    return decorations;
}

}  // namespace Golf::World
