#include "course/camera/CameraMeshAlphaMask.h"

#include "course/data/GameLayer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace Golf::World {

// Triggers only notice balls, so the box is asked for instead.
void CameraMeshAlphaMask::FixedUpdate() {
    const auto inside = Physics::OverlapBox(transform().position(), halfExtents, transform().rotation(),
                                            MaskOf(GameLayer::DECORATION_ID));
    std::erase_if(faded, [&](const Faded& entry) {
        const bool hasLeft = std::ranges::count(inside, entry.collider.get(), &Handle<Collider>::get) == 0;
        if (hasLeft) Restore(entry);
        return hasLeft;
    });
    for (Collider* collider : inside) Fade(*collider);
}

void CameraMeshAlphaMask::Fade(Collider& collider) {
    auto* mesh = collider.GetComponent<MeshRenderer>();
    if (!mesh || mesh->material.renderQueue == Material::SEE_THROUGH_QUEUE) return;
    Log::Error("{}", collider.gameObject().name);
    faded.push_back({collider, mesh, std::exchange(mesh->material.renderQueue, Material::SEE_THROUGH_QUEUE)});
}

void CameraMeshAlphaMask::Restore(const Faded& entry) {
    if (!entry.mesh) return;
    Log::Error("{}", entry.mesh->gameObject().name);
    entry.mesh->material.renderQueue = entry.preRenderQueue;
}

}  // namespace Golf::World
