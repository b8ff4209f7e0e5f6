/*
 * Fits a part's trim to its footprint, gives it a skin's line material and rebuilds its mesh from
 * a layout. SetSizeByPart turns the trim first, since the turn decides which of its axes takes the
 * part's width, and then narrows each stripe against that scale.
 */
#include "course/track/LineDecoration.h"

#include <cmath>

#include "course/data/TrackSkinData.h"
#include "course/track/PartMeshes.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

// Rounds the yaw to quarter turns: 0 and 180 run lengthwise, 90 and 270 across.
bool RunsLengthwise(const Transform& node) {
    return std::lrint(node.localEulerAngles().y / 90) % 2 == 0;
}

}  // namespace

LineDecorationType LineTypeFor(std::string_view partName) {
    const auto mentions = [&](std::string_view word) { return partName.find(word) != std::string_view::npos; };
    // Edged wins when a name holds both words.
    if (mentions("Edged")) return LineDecorationType::Edged;
    return mentions("Rounded") ? LineDecorationType::Rounded : LineDecorationType::Line;
}

void LineDecoration::SetSizeByPart(const TrackPartBase& part) {
    Transform& line = transform();
    float yaw = line.localEulerAngles().y;
    if (part.type == TrackPartType::TurnLeft) yaw = 90;
    if (part.type == TrackPartType::TurnRight) yaw = 180;
    line.SetLocalPosition(Axis::DOWN * TrackGround::GROUND_LINE_HEIGHT).SetLocalEulerAngles({0, yaw, 0});

    const bool isLengthwise = RunsLengthwise(line);
    const Vec2 size = Vec2(part.Width(), part.Length()) + TrackGround::SIZE_DELTA;
    line.SetLocalScale({isLengthwise ? size.x : size.y, line.localScale().y, isLengthwise ? size.y : size.x});

    for (MeshRenderer* stripe : renderers()) {
        Vec3 scale = stripe->transform().localScale();
        // The trim's own scale stretches the stripe again, so it is divided out beforehand: across
        // a part 4 wide, 0.1 / 4 gives 0.025, which the trim brings back to about 0.1.
        scale.x = LINE_WIDTH / (RunsLengthwise(stripe->transform()) == isLengthwise ? part.Width() : part.Length());
        stripe->transform().SetLocalScale(scale);
    }
}

void LineDecoration::SetSkin(const TrackSkinData& skin) {
    SetMaterial(skin.materialLine);
}

void LineDecoration::RebuildShape(const PartLayoutPtr& layout) {
    Show(renderer(), [layout](MeshBuilder& builder) { PartMeshes::Trim(builder, *layout); });
}

}  // namespace Golf::World
