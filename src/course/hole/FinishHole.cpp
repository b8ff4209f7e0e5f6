#include "course/hole/FinishHole.h"

#include "course/data/TrackSkinData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Golf::World {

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
