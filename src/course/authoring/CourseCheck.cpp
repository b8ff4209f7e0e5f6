/*
 * Inspects a constructed course and returns its faults as readable sentences; an empty list means
 * that none was found. Checker first gathers pointers to the items of all parts, then tests parts
 * for overlap, items for their place on the floor, and links across the whole course. The course's
 * pack decides whether the battle or the quest rules come last. A fault does not stop the run, so
 * one call can report many.
 */
#include "course/authoring/CourseCheck.h"

#include <algorithm>
#include <map>

#include "course/authoring/Footprint.h"
#include "course/authoring/plan/CoursePlan.h"
#include "course/data/TracksContainer.h"
#include "course/hole/FinishHole.h"
#include "course/track/PartLayout.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackPartStart.h"

namespace Golf::World {
namespace {

constexpr float WALL = TrackPartBase::WALL_WIDTH;
constexpr float TOLERANCE = 0.005f;
// Between an item's middle and a wall: room for a coin, and for a ball to reach it.
constexpr float ITEM_CLEARANCE = 0.07f;
constexpr float HOLE_CLEARANCE = 0.25f;
// The fly-over of a longer course would outlast the players' synchronised start.
constexpr float MAX_BATTLE_DISTANCE = 17;

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

// Measures to the wall's face: it finds the nearest point on the wall's centre line, clamped to
// its two ends, and takes off half the thickness. Inside the wall the result is negative.
float DistanceToWall(Vec2 point, const PartLayout::Wall& wall) {
    const Vec2 from = wall.from.point + wall.from.inward * (WALL / 2);
    const Vec2 along = wall.to.point + wall.to.inward * (WALL / 2) - from;
    return glm::distance(point, from + along * Clamp01(glm::dot(point - from, along) / SqrLength(along))) - WALL / 2;
}

// An ITEM_CLEARANCE of 0.07 passes from 0.065 on, so that rounding does not fail an item placed
// exactly at the limit. A part without walls only needs to contain the point.
bool IsOnFloor(const PartLayout& layout, Vec2 point, float clearance) {
    if (!layout.Contains(point, -TOLERANCE)) return false;
    return std::ranges::all_of(layout.walls,
                               [&](auto& wall) { return DistanceToWall(point, wall) >= clearance - TOLERANCE; });
}

class Checker {
public:
    explicit Checker(TrackConstructor& track) : track(track) {
        for (TrackPartBase* part : track.parts) {
            for (const auto* list : {&part->record().pickUps, &part->record().obstacles}) {
                // Points into the parts' own records, so these lists must not change while the
                // checker lives.
                for (const ItemOnTrackData& item : *list) items.push_back(&item);
            }
        }
    }

    // Callable on a temporary only, because it moves the faults out at the end.
    std::vector<std::string> Run() && {
        CheckOverlaps();
        for (TrackPartBase* part : track.parts) CheckItems(*part);
        CheckLinks();
        if (!track.finishHole) Report("there is no hole");
        if (Count("Gift") > 1) Report("there is more than one gift");
        if (PackOfCourse(track.data.num) == TracksContainer::BATTLE_PACK) {
            CheckBattle();
        } else {
            CheckQuest();
        }
        return std::move(faults);
    }

private:
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Matches the start of the id, so variants that share a prefix count together; CheckLinks
    // compares whole ids instead.
    int Count(std::string_view idPrefix) const {
        return static_cast<int>(
            std::ranges::count_if(items, [&](auto* item) { return item->id.starts_with(idPrefix); }));
    }

    void CheckOverlaps() {
        const auto& parts = track.parts;
        for (size_t a = 0; a < parts.size(); ++a) {
            // Starts after `a`, so that a pair is tested once and no part is compared with itself:
            // four parts make six tests.
            for (size_t b = a + 1; b < parts.size(); ++b) {
                if (!Footprint(parts[a]->record()).Overlaps(Footprint(parts[b]->record()))) continue;
                Report("{} overlaps {}", parts[a]->gameObject().name, parts[b]->gameObject().name);
            }
        }
    }

    void CheckItems(const TrackPartBase& part) {
        const PartLayout layout = part.Layout();
        const std::string& name = part.gameObject().name;
        const auto expectOnFloor = [&](std::string_view what, int number, Vec3 position, float clearance) {
            if (IsOnFloor(layout, Flat(position), clearance)) return;
            Report("{}: {} {} is off the floor or too near a wall", name, what, number);
        };

        std::map<std::string, int> seen;
        for (const auto* list : {&part.record().pickUps, &part.record().obstacles}) {
            for (const ItemOnTrackData& item : *list) {
                const Vec3 position = item.transform.localPosition;
                const float clearance = item.id == "FinishHole" ? HOLE_CLEARANCE : ITEM_CLEARANCE;
                // An item with packs is judged by its coins and not by its own position. The count
                // goes up whether or not the test passes and runs on through the packs: after a
                // pack of five, the second coin of the next one is number 7.
                if (item.packs.empty()) expectOnFloor(item.id, ++seen[item.id], position, clearance);
                for (const CoinPackData& pack : item.packs) {
                    for (Vec3 coin : pack.coins)
                        expectOnFloor("pack coin", ++seen[item.id], position + coin, clearance);
                }
            }
        }
        if (layout.cup && layout.isSloped()) Report("{}: the hole is on a slope", name);
        CheckPools(part, layout);
    }

    void CheckPools(const TrackPartBase& part, const PartLayout& layout) {
        const std::string& name = part.gameObject().name;
        for (const ItemOnTrackData& item : part.record().obstacles) {
            // The remainder lies between -45 and 45, so every quarter turn comes out near 0: 270
            // gives 0, 89.998 gives -0.002 and passes, and 30 stays 30 and is askew. Here the
            // tolerance is in degrees.
            const bool isAskew = std::abs(std::remainder(item.transform.localEulerAngles.y, 90)) > TOLERANCE;
            if ((item.id == "Water" || item.id == "Ice") && (isAskew || layout.isSloped())) {
                Report("{}: {} must lie level and square to its part", name, item.id);
            }
        }
        for (const auto& [min, max] : layout.pools) {
            // The larger reach to either side of the part's middle, less half its size. On a part
            // 2 wide, a pool from -1.2 to 0.5 reaches 1.2 and exceeds it by 0.2.
            const Vec2 excess = glm::max(-min, max) - layout.size / 2.0f;
            if (std::max(excess.x, excess.y) > TOLERANCE) Report("{}: water or ice reaches beyond the part", name);
            // Clamping the cup to the pool's box gives the box's nearest point. A cup inside the
            // box is its own nearest point, so the distance is 0 and it is reported.
            if (layout.cup && glm::distance(*layout.cup, glm::clamp(*layout.cup, min, max)) < FinishHole::RIM_RADIUS) {
                Report("{}: water or ice is too near the hole", name);
            }
        }
    }

    void CheckLinks() {
        // Counts over the whole course, and includes the item itself when the ids match. That is
        // why a sound teleport finds 2; three that share a link are each reported with a count of
        // 3.
        const auto linked = [&](const ItemOnTrackData& item, std::string_view id) {
            return std::ranges::count_if(items,
                                         [&](auto* other) { return other->id == id && other->link == item.link; });
        };
        for (const ItemOnTrackData* item : items) {
            if (item->id == "Teleport" && linked(*item, "Teleport") != 2)
                Report("teleport '{}' is not a pair", item->link);
            if (item->id == "Door" && linked(*item, "Key") + linked(*item, "DoorKey") == 0)
                Report("door '{}' has no key", item->link);
            // Covers both Key and DoorKey. Several keys may open one door, but two doors on one
            // link make their key a fault.
            if (item->id.ends_with("Key") && linked(*item, "Door") != 1)
                Report("key '{}' does not fit one door", item->link);
        }
    }

    void CheckBattle() {
        if (Count("CoinsSpawner") == 0) Report("a battle course needs coin packs");
        // Run has already reported the missing hole, and the distance below needs its position.
        if (!track.finishHole) return;
        const float distance =
            glm::distance(track.finishHole->transform().position(), track.partStart->transform().position());
        if (distance > MAX_BATTLE_DISTANCE)
            Report("the hole is {:.1f} from the start, over {}", distance, MAX_BATTLE_DISTANCE);
    }

    void CheckQuest() {
        if (Count("CoinsSpawner") > 0) Report("coin packs only appear in a battle");
        // Quests of other types pass untested. The prefix "Coin" also matches CoinsSpawner, which
        // the line above has then already reported.
        const auto expect = [&](Quest::Type type, std::string_view id) {
            if (track.data.quest.type == type && Count(id) == 0) Report("the quest is about {}, and there is none", id);
        };
        expect(Quest::Type::Coins, "Coin");
        expect(Quest::Type::DontTouchCrystals, "Spike");
        expect(Quest::Type::DontDrown, "Water");
    }

    TrackConstructor& track;
    std::vector<const ItemOnTrackData*> items;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> CheckCourse(TrackConstructor& track) {
    return Checker(track).Run();
}

}  // namespace Golf::World
