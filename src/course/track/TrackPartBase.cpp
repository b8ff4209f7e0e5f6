/*
 * Keeps a chain of linked parts consistent in size, place and walls. A change of size, data or
 * neighbour leads to UpdateSizeAndPosition, which fits the part's own pieces, lines the part up
 * after `prePart` if it is automatic, and then hands the pass on to `nextPart`. The walls at the
 * two ends follow from the neighbour links, after which the stored sides have the last word.
 * Meshes and colliders are not part of that pass: RebuildShape makes them from the sizes, walls
 * and items of the moment.
 */
#include "course/track/TrackPartBase.h"

#include "course/data/GameLayer.h"
#include "course/items/obstacles/ObstacleBase.h"
#include "course/track/BuildLog.h"
#include "course/track/LineDecoration.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackUnderGround.h"

namespace Golf::World {
namespace {

constexpr float BUILD_UP_DEPTH = 10;
// The haze has swallowed a pillar this far below the lowest floor.
constexpr float PILLAR_DEPTH = 2.6f;
// Less than this between two floors is a seam.
constexpr float MIN_STEP = 0.02f;

// Takes only the height from the joint, so the distance along the way is still measured from the
// part's centre.
Vec3 AtHeightOf(Vec3 position, GameObject& joint) {
    return {position.x, joint.transform().position().y, position.z};
}

// The rectangle that a part covers, seen from another frame. Turning can swap the corners, hence
// the min and max: a 1 by 2 part turned by 90 degrees covers (-1, -0.5) to (1, 0.5) around its
// centre. Two opposite corners are enough for turns in steps of 90 degrees.
PartLayout::Area AreaOf(const TrackPartBase& part, const Transform& frame) {
    const auto corner = [&](float sign) {
        const Vec3 own = Vec3(part.Width(), 0, part.Length()) * (sign / 2);
        const Vec3 seen = frame.InverseTransformPoint(part.transform().TransformPoint(own));
        return Vec2(seen.x, seen.z);
    };
    return {glm::min(corner(-1), corner(1)), glm::max(corner(-1), corner(1))};
}

}  // namespace

const TrackPartData& TrackPartBase::Data() {
    return data.UpdateFromPart(*this);
}

void TrackPartBase::SetData(TrackPartData record) {
    // Zero or negative heights and an empty corner list mean "keep the present value", so they are
    // filled in before `data` is overwritten. Width and length are taken as given.
    if (record.height <= 0) record.height = data.height;
    if (record.boundHeight <= 0) record.boundHeight = data.boundHeight;
    if (record.corners.empty()) record.corners = data.corners;
    data = std::move(record);
    data.SetToPart(*this);
    SetSize();
}

// Only the walls depend on this height, so no neighbour is updated.
void TrackPartBase::SetBoundHeight(float height) {
    data.boundHeight = height;
    if (bounds) bounds->SetSize(data);
}

// The early return also ends a recursion: UpdateSizeAndPosition reaches this method again through
// UpdateSize, and the nested pass finds the size already equal.
void TrackPartBase::Resize(float& stored, float size) {
    if (stored == size) return;
    stored = size;
    SetSize();
}

void TrackPartBase::SetSize() {
    BuildLog::Info("{}- SetSize: W={} | L={}", gameObject().name, data.width, data.length);
    UpdateSizeAndPosition(true);
}

const std::string& TrackPartBase::SetName(int number) {
    return gameObject().name = fmt::format("[TrackPart {}] {}", number, NameOf(type));
}

// Links both sides. The pointer is stored before the other part is called, so when that part calls
// back, it finds the link in place and the exchange ends. Null clears only this side's link.
void TrackPartBase::SetPreNeighbor(TrackPartBase* pre) {
    if (pre != prePart) {
        prePart = pre;
        if (pre) {
            BuildLog::Info("{} Set Neighbor Pre = {}", gameObject().name, pre->gameObject().name);
            pre->SetNextNeighbor(this);
        }
        UpdateSizeAndPosition(true);
    }
    UpdateBoundsVisibility();
}

// This part need not move here; a new follower places itself in its own SetPreNeighbor.
void TrackPartBase::SetNextNeighbor(TrackPartBase* next) {
    if (next != nextPart) {
        nextPart = next;
        if (next) {
            BuildLog::Info("{} Set Neighbor Next = {}", gameObject().name, next->gameObject().name);
            next->SetPreNeighbor(this);
        }
    }
    UpdateBoundsVisibility();
}

// The height is dropped because a slope's front point lies higher than its origin: (0, 0.5, -1)
// gives (0, 0, -1).
Vec3 TrackPartBase::GetDirection() const {
    const Vec3 toFront = ground->FrontPoint->transform().position() - transform().position();
    return Normalized(Vec3(toFront.x, 0, toFront.z));
}

Vec3 TrackPartBase::GetPositionForNextPart() const {
    return AtHeightOf(transform().position(), *ground->FrontPoint);
}

Vec3 TrackPartBase::GetPositionForPrePart() const {
    return AtHeightOf(transform().position(), *ground->BackPoint);
}

// Centre to centre: lengths of 2 and 1 give 1.5.
float TrackPartBase::GetDistanceToPrePart() const {
    return (prePart->Length() + Length()) / 2;
}

void TrackPartBase::UpdateSize() {
    SetWidth(prePart->Width());
}

// Reads the direction and joint of the part before, which must already be placed and turned.
void TrackPartBase::UpdatePosition() {
    const Vec3 direction = prePart->GetDirection();
    BuildLog::Info("{} Translate: dir={} | dis={}", gameObject().name, direction, GetDistanceToPrePart());
    transform().SetPosition(prePart->GetPositionForNextPart() + direction * GetDistanceToPrePart());
}

void TrackPartBase::UpdateRotation() {
    transform().SetEulerAngles(prePart->transform().eulerAngles());
}

void TrackPartBase::UpdateSizeAndPosition(bool checkNeighbours) {
    // The bounds go first, since the ground asks them for the widths of the shown walls.
    if (bounds) bounds->SetSize(*this);
    if (ground) ground->SetSize(*this);
    if (underground) underground->SetSize(*this);
    if (line) line->SetSizeByPart(*this);
    if (!checkNeighbours) return;

    // The size comes before the position, because the distance to the part before depends on it.
    if (isAutoPosition() && prePart) {
        UpdateSize();
        UpdatePosition();
        UpdateRotation();
    }
    // The self check keeps a part linked to itself from recursing without end.
    if (nextPart && nextPart != this) nextPart->UpdateSizeAndPosition(true);
    UpdateBoundsVisibility();
}

// A free end gets a wall and a joined end loses it; the stored sides are applied afterwards and
// can override both.
void TrackPartBase::UpdateBoundsVisibility() {
    if (!bounds) return;
    bounds->SetVisible(TrackBoundType::front, !nextPart);
    bounds->SetVisible(TrackBoundType::back, !prePart);
    ApplyStoredSides();
}

// Needs `bounds`. Sides without a record keep their visibility. The pieces are fitted again
// because the floor's extent depends on the walls, and `false` keeps this from running down the
// chain or coming back here.
void TrackPartBase::ApplyStoredSides() {
    for (const SideData& side : data.sides) bounds->SetVisible(side.side, side.kind == SideKind::Wall);
    UpdateSizeAndPosition(false);
}

void TrackPartBase::UpdateAll() {
    ground = gameObject().GetComponentInChildren<TrackGround>(true);
    bounds = gameObject().GetComponentInChildren<TrackBoundsList>(true);
    underground = gameObject().GetComponentInChildren<TrackUnderGround>(true);
    CheckLayers();
    for (ObstacleBase* obstacle : obstacles) {
        if (obstacle) obstacle->OnUpdatePart();
    }
    // Comes after the obstacles have updated, as their sizes decide whether the floor is hidden.
    HideGroundUnderSurfaces();
}

void TrackPartBase::CheckLayers() {
    const auto check = [&](PartPiece* piece, std::string_view pieceName, int layer) {
        if (piece) return piece->CheckLayer(layer);
        Log::Error("[CheckLayers] {} is null! {}", pieceName, gameObject().name);
    };
    check(ground, "ground", GameLayer::GROUND_ID);
    check(bounds, "bounds", GameLayer::BORDER_ID);
    check(underground, "underground", GameLayer::DECORATION_ID);
    BuildLog::Info("{}", gameObject().name);
}

void TrackPartBase::SetSkin(const TrackSkinData& skin) {
    if (ground) ground->SetSkin(skin);
    if (bounds) bounds->SetSkin(skin);
    if (underground) underground->SetSkin(skin);
    if (line) line->SetSkin(skin);
}

void TrackPartBase::RebuildShape(float lowestFloor) {
    const auto layout = std::make_shared<PartLayout>(Layout());
    // The step is measured between this part's front joint and the next one's back joint. Only a
    // drop counts; where the next part is higher, nothing is added.
    if (nextPart && GetPositionForNextPart().y - nextPart->GetPositionForPrePart().y > MIN_STEP) {
        layout->AddStepDown(AreaOf(*nextPart, transform()));
    }
    if (ground) ground->RebuildShape(layout);
    if (bounds) bounds->RebuildShape(layout);
    // Turns the world height into one relative to the part: with the lowest floor at 0 and the
    // part at 1, the pillars' foot is at -3.6.
    if (underground) underground->RebuildShape(layout, lowestFloor - PILLAR_DEPTH - transform().position().y);
    if (line) line->RebuildShape(layout);
}

void TrackPartBase::BuildAnimation(float delay) {
    buildUp.Start(gameObject(), BUILD_UP_DEPTH, delay);
}

void TrackPartBase::StopBuildAnimation() {
    buildUp.Stop(gameObject());
}

}  // namespace Golf::World
