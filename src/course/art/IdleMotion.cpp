/*
 * Poses a mesh each time it is submitted, from a wrapped clock and its parent's place.
 */
#include "course/art/IdleMotion.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/pipeline/DrawList.h"

namespace Golf::Art {
namespace {

// A parent at x = 2, z = 1 lags by 1.8 + 0.7 = 2.5 s; height does not count.
constexpr Vec3 SECONDS_PER_UNIT{0.9f, 0, 0.7f};
constexpr double TIME_WRAP = 3600;  // keeps a float exact enough

}  // namespace

IdleMotion& IdleMotion::Add(GameObject& parent, std::string name, MeshPtr mesh, Pose pose) {
    auto& motion = parent.AddChild(std::move(name)).AddComponent<IdleMotion>();
    motion.mesh = std::move(mesh);
    motion.pose = std::move(pose);
    return motion;
}

void IdleMotion::Submit(DrawList& list) {
    // Needs a parent. Its place is used because a pose may move this object.
    const float shift = glm::dot(gameObject().parent()->transform().position(), SECONDS_PER_UNIT);
    pose(*this, static_cast<float>(std::fmod(Time::lookTime(), TIME_WRAP)) - shift, list.view());
    MeshRenderer::Submit(list);
}

}  // namespace Golf::Art
