/*
 * Records the object's position at each submission, newest first, and draws the result as a line.
 * `positions` and `times` run in parallel, so they must grow, shrink and clear together.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace Engine {

void TrailRenderer::Clear() {
    positions.clear();
    times.clear();
}

void TrailRenderer::Submit(DrawList& list) {
    const Vec3 here = transform().position();
    if (!positions.empty() && glm::distance(positions.front(), here) > longestStep) Clear();
    // The oldest entries are at the back, so the loop can stop at the first one still young
    // enough.
    while (!times.empty() && times.back() < Time::time() - lifetime) {
        positions.pop_back();
        times.pop_back();
    }
    positions.insert(positions.begin(), here);
    times.insert(times.begin(), Time::time());
    LineRenderer::Submit(list);
}

}  // namespace Engine
