/*
 * Models map pages as 3D meshes on worker threads and turns them into sprites on demand. `Of`
 * hands out a sprite that goes through `Drawn` whenever its texture is asked for, so a page that
 * was dropped from `recent` is simply made again. `Drawn` has `ModelAround` start the page and its
 * neighbours, then waits for the page's own model. Within `Model` the order counts: islands and
 * bridges must be among the sea's obstacles before `sea.Draw` looks for open water.
 */
#include "app/templates/map/MapPictures.h"

#include <algorithm>

#include "app/templates/map/MapGround.h"
#include "app/templates/map/MapIsland.h"
#include "course/art/Landmarks.h"
#include "course/art/Paints.h"
#include "course/art/Shapes.h"
#include "engine/render/Portrait.h"

namespace Golf::App {
namespace {

using namespace MapGround;
using Art::operator""_rgb;

constexpr Vec2 PAGE = MapLayout::PAGE_SIZE;
constexpr std::size_t KEPT_PAGES = 3;  // two can show at once
constexpr Color SHADE = 0xC7BFDB_rgb;

constexpr float BRIDGE_WIDTH = 0.44f;
constexpr float BRIDGE_ARCH = 0.13f;
constexpr float BRIDGE_FOOTING = 30;  // canvas units of land under each end

// From the last level of one island to the first of the next, as points of the page.
struct Crossing {
    Vec2 from;
    Vec2 to;
};

// A bridge over the edge between two pages is returned for both of them, each time in that page's
// own coordinates, so that the two pictures show its two parts in line.
std::vector<Crossing> CrossingsOf(const MapLayout& layout, std::size_t page) {
    std::vector<Crossing> crossings;
    std::optional<Vec2> last;
    // Moves the level down by one page height. A last level at y = 2180 on the page before lies at
    // -220 here, and with a first level at 280 the crossing spans 500.
    if (page > 0) last = layout.pages[page - 1].islands.back().points.back() - Vec2{0, PAGE.y};
    for (const MapLayout::Island& island : layout.pages[page].islands) {
        if (last) crossings.push_back({*last, island.points.front()});
        last = island.points.back();
    }
    if (page + 1 < layout.pages.size()) {
        crossings.push_back({*last, layout.pages[page + 1].islands.front().points.front() + Vec2{0, PAGE.y}});
    }
    return crossings;
}

void DrawBridge(MeshBuilder& builder, const Crossing& crossing) {
    constexpr int PLANKS = 14;
    constexpr int PLANKS_PER_POST = 3;
    const Vec2 shore{0, MapLayout::SHORE - BRIDGE_FOOTING};
    const Vec3 start = AtHeight(Under(crossing.from + shore));
    const Vec3 span = AtHeight(Under(crossing.to - shore)) - start;
    // There are 13 planks and 12 steps between them, so the first and last are centred on the two
    // ends of the span. The sine is zero at both ends and lifts plank 6, the middle one, by the
    // full arch. Posts stand at planks 0, 3, 6, 9 and 12.
    const float step = glm::length(span) / (PLANKS - 2);

    const auto placed = builder.At(start, {0, YawOf(span), 0});
    for (int i = 0; i < PLANKS - 1; ++i) {
        const Vec3 plank{0, 0.01f + BRIDGE_ARCH * std::sin(PI * static_cast<float>(i) / (PLANKS - 2)),
                         step * static_cast<float>(i)};
        builder.Box(plank, {BRIDGE_WIDTH, 0.04f, step * 0.92f}, i % 2 ? 0xE9A262_rgb : 0xF5B878_rgb);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 edge = plank + Vec3{side * (BRIDGE_WIDTH / 2 + 0.01f), 0, 0};
            builder.Box(edge + Vec3{0, 0.13f, 0}, {0.035f, 0.035f, step * 1.02f}, Art::CREAM);
            if (i % PLANKS_PER_POST == 0)
                builder.Box(edge - Vec3{0, 0.1f, 0}, {0.07f, 0.32f, 0.07f}, Art::CORAL, 0.012f);
        }
    }
}

// Islets, a boat and ripples, wherever the water is open.
class OpenSea {
public:
    OpenSea(MeshBuilder& builder, RandomStream& random) : builder(builder), random(random) {}

    void Avoid(Outline shape) { obstacles.push_back(std::move(shape)); }

    // The boat claims its place first and with the most attempts, while the fewest obstacles are
    // in the way. Ripples come last with ten attempts each, and one that finds no room is left
    // out.
    void Draw(const MapIsland::Climate& climate) {
        if (const auto place = Claim(0.32f, 300, 460)) {
            const auto placed = builder.At(AtHeight(*place, SEA_LEVEL), {0, place->x > 0 ? 195.f : -15.f, 0}, 1.4f);
            climate.skin == TrackSkinType::Snow ? Art::IceSpires(builder) : Art::Sailboat(builder);
        }
        for (int i = 0; i < 2; ++i) {
            // Claims 0.56 for an islet of radius 0.42, which leaves a wider strip of water around
            // it.
            if (const auto place = Claim(0.56f, 150, 720))
                MapIsland::Islet(*place, 0.42f, climate, random).Draw(builder, {});
        }
        for (int i = 0; i < 26; ++i) {
            const auto place = Claim(0.2f, 10, 720);
            if (!place) continue;
            const auto placed = builder.At(AtHeight(*place, SEA_LEVEL + 0.03f), {}, 1.4f);
            Art::Squiggle(builder, {}, 0xC9F3FF_rgb);
        }
    }

private:
    // Well inside the page, since the neighbouring page knows nothing of it.
    std::optional<Vec2> Claim(float radius, int attempts, float halfWidth) {
        const float margin = (radius + 0.2f) * CANVAS_PER_UNIT;
        for (; attempts > 0; --attempts) {
            // The page's edge wins over a `halfWidth` that is too large: 720 is half the page, so
            // there the margin sets the limit.
            const float x = random.Range(-1.f, 1.f) * std::min(halfWidth, PAGE.x / 2 - margin);
            const Vec2 place = Under({x, random.Range(margin + 80, PAGE.y - margin)});
            const auto isInTheWay = [&](const Outline& shape) {
                // Both tests are needed: a place deep inside a large shape can be far from its
                // edge, so the distance alone would let it pass.
                return Contains(shape, place) || DistanceTo(shape, place, true) < radius + 0.15f;
            };
            if (std::ranges::any_of(obstacles, isInTheWay)) continue;
            // What is claimed becomes an obstacle itself, so later claims keep clear of it.
            Avoid(Outlines::Circle(radius, 6, place));
            return place;
        }
        return std::nullopt;
    }

    MeshBuilder& builder;
    RandomStream& random;
    std::vector<Outline> obstacles;
};

MeshInstance Model(const MapLayout& layout, std::size_t index, const MapIsland::Climate& climate) {
    const MapLayout::Page& page = layout.pages[index];
    MeshBuilder builder;
    // Seeded with the page's index, so a page that is modelled again after it was dropped looks as
    // it did before.
    RandomStream random(index);
    OpenSea sea(builder, random);
    {
        const auto decal = builder.With(Finish::Decal);
        // The water reaches past the page, from -1440 to 1440 across and from -600 to 3000
        // upwards, so that the view finds no end of it at the picture's edges.
        const Vec2 low = Under({-PAGE.x, -PAGE.y / 4});
        const Vec2 high = Under({PAGE.x, PAGE.y * 1.25f});
        builder.Flat({low, {high.x, low.y}, high, {low.x, high.y}}, SEA_LEVEL, SEA);
    }
    for (const MapLayout::Island& island : page.islands) {
        // Compares addresses, which works because `island` refers into `layout` itself. With a
        // copy of the island both tests would fail, and the map's two outer ends would get a road
        // to a bridge that is not there.
        const bool isFirst = &island == &layout.pages.front().islands.front();
        const bool isLast = &island == &layout.pages.back().islands.back();
        MapIsland land = MapIsland::Around(island, !isFirst, !isLast, climate, random);
        land.Draw(builder, island.landmarks);
        // The outline is copied, since `land` ends with this turn of the loop.
        sea.Avoid(land.coast());
    }
    for (const Crossing& crossing : CrossingsOf(layout, index)) {
        DrawBridge(builder, crossing);
        // Keeps a strip twice as wide as the bridge free, from level to level.
        const Vec2 side{BRIDGE_WIDTH, 0};
        sea.Avoid({Under(crossing.from) - side, Under(crossing.from) + side, Under(crossing.to) + side,
                   Under(crossing.to) - side});
    }
    sea.Draw(climate);
    return MeshInstance::AtOrigin(builder.Build());
}

}  // namespace

Sprite MapPictures::Of(std::size_t page) {
    // Draws nothing yet. The sprite shares ownership of this object, which must therefore be held
    // by a shared_ptr already, or shared_from_this throws.
    return Sprite::FromTexture([self = shared_from_this(), page](int pixelWidth) -> const Texture& {
        return (*self->Drawn(page).textureSource())(pixelWidth);
    });
}

void MapPictures::ModelAround(std::size_t centre) {
    // Adds on both sides rather than subtracting, because the indices are unsigned: for page 0,
    // `centre - 1` would wrap round to a huge number.
    const auto isNear = [centre](std::size_t page) { return page + 1 >= centre && page <= centre + 1; };
    // The destructor of a future from std::async waits for its task, so dropping a page that is
    // still being modelled holds up the caller until it is done.
    std::erase_if(models, [&](const auto& model) { return !isNear(model.first); });
    for (std::size_t page = 0; page < layout.pages.size(); ++page) {
        if (!isNear(page) || models.contains(page) || std::ranges::count(recent, page, &PageSprite::first) > 0)
            continue;
        const TrackSkinType skin = layout.pages[page].skin;
        // The task reads `layout` by reference. That holds because `layout` is declared before
        // `models` and so is destroyed after it, once the futures have waited for their tasks.
        models[page] = std::async(std::launch::async, Model, std::cref(layout), page,
                                  MapIsland::Climate{skin, Art::WorldPalette::Of(skin)});
    }
}

const Sprite& MapPictures::Drawn(std::size_t page) {
    const auto found = std::ranges::find(recent, page, &PageSprite::first);
    if (found != recent.end()) {
        std::rotate(recent.begin(), found, found + 1);
    } else {
        ModelAround(page);
        // The page is not in `recent`, so `ModelAround` has made sure of an entry for it. `get`
        // blocks until the model is done and rethrows what the task threw.
        MeshInstance model = models.extract(page).mapped().get();
        const View view = View::Orbit(AtHeight(Under({0, PAGE.y / 2})), PITCH, 0, PAGE.y / 2 / CANVAS_PER_UNIT, PAGE);
        // With the deck below the sea, nothing fades into haze.
        recent.emplace_front(page, Portrait(std::move(model), view, {.shade = SHADE, .deckHeight = SEA_LEVEL}));
        // New and reused pages go to the front, so the one at the back has gone unused the
        // longest.
        if (recent.size() > KEPT_PAGES) recent.pop_back();
    }
    return recent.front().second;
}

}  // namespace Golf::App
