/*
 * Works out where the cup will lie on the course and passes a layer or a skin on to its renderers,
 * inactive ones included.
 */
#include "course/hole/FinishHole.h"

#include "course/data/TrackSkinData.h"
#include "course/track/TrackPartBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Golf::World {

Vec3 FinishHole::restingPlace() const {
    const TransformStruct& part = parentPart->record().transform;
    // The part's rotation applies before its position: with the part at (4, 0, 2) and half turned
    // about y, a hole at local (0, 0, 1) rests at (4, 0, 1).
    return part.localPosition + Euler(part.localEulerAngles) * transform().localPosition();
}

void FinishHole::CheckLayer(int layer) {
    for (Renderer* renderer : renderers()) renderer->gameObject().layer = layer;
}

void FinishHole::SetSkin(const TrackSkinData& skin) {
    for (Renderer* renderer : renderers()) {
        if (renderer->gameObject().name == WALL_NAME) renderer->material = skin.materialFinishHole;
        if (renderer->gameObject().name == BOTTOM_NAME) renderer->material = skin.materialFinishHoleDown;
    }
}

}  // namespace Golf::World
