/*
 * Each frame, once the course is built, checks every decoration against the line from the camera
 * to the pivot and moves the meshes of those in the way to the see-through render queue. The map
 * keeps their former queues, and an entry in it is what marks a mesh as faded.
 */
#include "course/camera/CameraMeshAlphaMask.h"

#include "course/level/LevelController.h"
#include "course/track/Decoration.h"
#include "course/track/TrackConstructor.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Golf::World {
namespace {

// Scenery has no colliders, so a sphere stands in for what grows on an island.
constexpr float LANDMARK_HEIGHT = 0.55f;
constexpr float LANDMARK_RADIUS = 0.45f;

}  // namespace

void CameraMeshAlphaMask::LateUpdate() {
    // While the course builds up, the camera swings through the scenery.
    LevelController& level = LevelController::instance();
    if (level.state() == LevelState::None || level.state() == LevelState::Overview) return;

    for (const Decoration* decoration : level.track().decorations) {
        if (!decoration) continue;
        const bool isInTheWay = IsInTheWay(*decoration);
        // With nothing faded there is nothing to restore, which spares the search for meshes.
        if (!isInTheWay && preRenderQueue.empty()) continue;
        for (auto* mesh : decoration->gameObject().GetComponentsInChildren<MeshRenderer>()) SetFaded(*mesh, isInTheWay);
    }
}

bool CameraMeshAlphaMask::IsInTheWay(const Decoration& decoration) const {
    const Vec3 offset = decoration.transform().TransformPoint(Axis::UP * LANDMARK_HEIGHT) - transform().position();
    const Vec3 seen = transform().InverseTransformDirection(offset);
    // Negative z is the camera's side of the pivot; x and y give the distance from the line of
    // sight.
    return seen.z < 0 && glm::length(Vec2(seen)) < LANDMARK_RADIUS;
}

void CameraMeshAlphaMask::SetFaded(MeshRenderer& mesh, bool isFaded) {
    const int id = mesh.gameObject().instanceId();
    // Acts only on a change; fading twice would store the see-through queue as the former one.
    if (isFaded == preRenderQueue.contains(id)) return;
    Log::Error("{}", mesh.gameObject().name);
    if (isFaded) {
        preRenderQueue[id] = std::exchange(mesh.material.renderQueue, Material::SEE_THROUGH_QUEUE);
    } else {
        // Extracting also removes the entry, so the mesh can be faded anew later.
        mesh.material.renderQueue = preRenderQueue.extract(id).mapped();
    }
}

}  // namespace Golf::World
