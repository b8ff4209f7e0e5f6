#include "engine/render/pipeline/SolidBatches.h"

namespace Engine {
namespace {

constexpr int FRAMES_TO_SETTLE = 10;
// Fewer are cheaper to send every frame than to rebuild for, so a ball that comes to rest costs nothing.
constexpr size_t VERTICES_WORTH_A_REBUILD = 2000;
// How far outside the view a moving thing may be and still throw its shadow in.
constexpr Vec3 SHADOW_REACH{0.6f, 0, 0.6f};

bool HasSettled(const MeshInstance& instance) {
    return instance.stillFrames >= FRAMES_TO_SETTLE;
}

}  // namespace

void SolidBatches::Update(const DrawList& list, Vec3 sun) {
    std::vector<MeshInstance*> members;
    if (IsStillBufferStale(list, sun)) {
        ++stillEdition;
        for (MeshInstance* instance : list.solids) {
            if (!HasSettled(*instance)) continue;
            instance->batch = stillEdition;
            members.push_back(instance);
        }
        stillBuffer.Fill(members, sun);
        stillCount = members.size();
        stillSun = sun;
        members.clear();
    }
    for (MeshInstance* instance : list.solids) {
        if (instance->batch == stillEdition) continue;
        if (list.view().Sees(instance->min - SHADOW_REACH, instance->max + SHADOW_REACH)) members.push_back(instance);
    }
    movingBuffer.Fill(members, sun);
}

bool SolidBatches::IsStillBufferStale(const DrawList& list, Vec3 sun) const {
    size_t remaining = 0;
    size_t waitingVertices = 0;
    for (const MeshInstance* instance : list.solids) {
        if (instance->batch == stillEdition) {
            ++remaining;
        } else if (HasSettled(*instance)) {
            const Mesh::Geometry& geometry = instance->mesh->geometry();
            waitingVertices += geometry.casters.vertices.size() + geometry.decals.vertices.size();
        }
    }
    return remaining != stillCount || waitingVertices >= VERTICES_WORTH_A_REBUILD || sun != stillSun;
}

}  // namespace Engine
