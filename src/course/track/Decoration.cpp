/*
 * Paints a scenery piece in a skin's materials, puts it on a layer and starts its rise through
 * BuildUp. Unset renderer slots are skipped.
 */
#include "course/track/Decoration.h"

#include "course/data/TrackSkinData.h"
#include "foundation/utilities/Extension.h"

namespace Golf::World {
namespace {

constexpr float DECORATION_DEPTH = 5;
// A line that looks down within this many degrees lies on a top face.
constexpr float TOP_LINE_ANGLE = 5;

}  // namespace

void Decoration::SetSkin(const TrackSkinData& skin) {
    skinType = skin.type;
    if (pillar) pillar->material = skin.materialTrackGround;
    for (Renderer* border : borders) {
        if (border) border->material = skin.materialTrackBound;
    }
    for (Renderer* line : lines) {
        if (!line) continue;
        // A line facing straight down has an angle of 0 and takes the top material; one facing
        // sideways has 90 and takes the ordinary one.
        const bool isOnTop = Angle(line->transform().forward(), Axis::DOWN) < TOP_LINE_ANGLE;
        line->material = isOnTop ? skin.materialLineTop : skin.materialLine;
    }
}

void Decoration::CheckLayer(int layer) {
    if (gameObject().layer != layer) Extension::SetLayer(gameObject(), layer, true);
}

void Decoration::BuildAnimation(float delay) {
    buildUp.Start(gameObject(), DECORATION_DEPTH, delay);
}

}  // namespace Golf::World
