// The side of TrackPartBase that deals with what stands on the part.
#include <algorithm>

#include "course/items/obstacles/ObstacleBase.h"
#include "course/items/pickups/PickUpBase.h"
#include "course/track/BuildLog.h"
#include "course/track/LineDecoration.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackConstructor.h"
#include "course/track/TrackEditor.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

bool BearsTheBall(const ObstacleBase& obstacle) {
    return obstacle.type == ObstacleType::Ice || obstacle.type == ObstacleType::Water;
}

// Null gives false, so the Remove methods ignore both null and items that stand on another part.
template <class Item>
bool Holds(const std::vector<Handle<Item>>& items, const Item* item) {
    return item && std::ranges::count(items, item, &Handle<Item>::get) > 0;
}

// Erases only the first record equal to the item's, so of two identical records one remains for
// the other item. An item without a record is simply taken off the list. Destruction comes last
// because the record search still reads the item.
template <class Item>
void Discard(std::vector<Handle<Item>>& items, std::vector<ItemOnTrackData>& records, Item& item) {
    if (const auto record = std::ranges::find(records, item.data); record != records.end()) records.erase(record);
    std::erase_if(items, [&](const Item* each) { return each == &item; });
    DestroyImmediate(item.gameObject());
}

template <class Item>
std::vector<Handle<Item>> FindBelow(const GameObject& object) {
    std::vector<Item*> found = object.GetComponentsInChildren<Item>(true);
    // An item inside another belongs to that one's template.
    std::erase_if(found, [](const ItemOnTrackBase* item) {
        // The search starts at the parent, as it would otherwise find the item itself.
        return item->gameObject().parent()->GetComponentInParent<ItemOnTrackBase>() != nullptr;
    });
    return {found.begin(), found.end()};
}

}  // namespace

// With `saveToData` false the stored records stay as they are. The obstacle joins the list before
// the floor is checked, because that check goes through the list, and it is notified last, when
// the part is up to date.
void TrackPartBase::AddObstacle(ObstacleBase* obstacle, bool saveToData) {
    if (!obstacle) return;
    if (saveToData) data.obstacles.push_back(obstacle->Data());
    obstacles.push_back(obstacle);
    HideGroundUnderSurfaces();
    obstacle->OnCreateOnTrackPart(*this);
}

void TrackPartBase::RemoveObstacle(ObstacleBase* obstacle) {
    if (!Holds(obstacles, obstacle)) return;
    // The obstacle hears of its removal while it is still alive and listed.
    obstacle->OnRemoveFromTrackPart(*this);
    Discard(obstacles, data.obstacles, *obstacle);
    // Brings the floor back if no other surface fills the part.
    HideGroundUnderSurfaces();
}

void TrackPartBase::AddPickUp(PickUpBase* pickUp, bool saveToData) {
    if (!pickUp) return;
    if (saveToData) data.pickUps.push_back(pickUp->Data());
    pickUps.push_back(pickUp);
}

void TrackPartBase::RemovePickUp(PickUpBase* pickUp) {
    if (Holds(pickUps, pickUp)) Discard(pickUps, data.pickUps, *pickUp);
}

// Replaces the lists only; the stored records are not touched.
void TrackPartBase::CollectItems() {
    obstacles = FindBelow<ObstacleBase>(gameObject());
    pickUps = FindBelow<PickUpBase>(gameObject());
}

// Ice or water without a size of its own hides the whole floor. One with a size leaves it visible
// and becomes a pool in Layout. With no obstacles the floor is shown.
void TrackPartBase::HideGroundUnderSurfaces() {
    SetGroundVisibility(std::ranges::none_of(obstacles, [](const ObstacleBase* obstacle) {
        return obstacle && BearsTheBall(*obstacle) && !obstacle->data.hasSize();
    }));
}

void TrackPartBase::SetGroundVisibility(bool isVisible) {
    MeshRenderer* floor = ground ? ground->renderer() : nullptr;
    if (!floor || floor->gameObject().activeSelf() == isVisible) return;
    BuildLog::Info("{} Ground fixed! Ground isActive = {}", gameObject().name, Log::Bool(isVisible));
    // The floor's object also carries its colliders, so they go and come with it.
    floor->gameObject().SetActive(isVisible);
    floor->SetEnabled(isVisible);
}

// Describes the part for the mesh and collider builders. A shown wall is Wall. A side without one
// is Open if the record says so or the part has no bounds, and otherwise Joined, as at an end
// where a neighbour follows.
PartLayout TrackPartBase::Layout() const {
    std::array<SideKind, PartLayout::SIDES> sides{};
    std::array<CornerData, PartLayout::SIDES> corners{};
    for (int i = 0; i < PartLayout::SIDES; ++i) {
        const SideData* stored = data.FindSide(PartLayout::SIDE_TYPES[i]);
        const bool isShown = bounds && bounds->IsShown(PartLayout::SIDE_TYPES[i]);
        const bool isLedge = !bounds || (stored && stored->kind == SideKind::Open);
        sides[i] = isShown ? SideKind::Wall : (isLedge ? SideKind::Open : SideKind::Joined);
        // Corners beyond the stored ones keep their default.
        if (i < std::ssize(data.corners)) corners[i] = data.corners[i];
    }

    PartLayout layout(data, type, sides, corners);
    for (const ObstacleBase* obstacle : obstacles) {
        if (!obstacle) continue;
        const Transform& placement = obstacle->transform();
        const Vec2 centre{placement.localPosition().x, placement.localPosition().z};
        if (obstacle->type == ObstacleType::FinishHole) layout.cup = centre;
        if (BearsTheBall(*obstacle) && obstacle->data.hasSize()) {
            // The size is turned with the obstacle and made positive again: 0.4 by 1 turned by 90
            // degrees gives half extents of 0.5 and 0.2. The result is a rectangle along the
            // part's axes, exact for quarter turns.
            const Vec3 turned = placement.localRotation() * Vec3(obstacle->data.size.x, 0, obstacle->data.size.y);
            const Vec2 half = glm::abs(Vec2(turned.x, turned.z)) / 2.0f;
            layout.pools.push_back({centre - half, centre + half});
        }
    }
    return layout;
}

void TrackPartBase::RegenerateLines() {
    // Does nothing when no TrackConstructor is found.
    if (auto* track = FindComponent<TrackConstructor>()) TrackEditor(*track).AutoRegenerateLines(*this);
}

void TrackPartBase::DeleteLines() {
    if (line) DestroyImmediate(line->gameObject());
}

}  // namespace Golf::World
