/*
 * Turns a row of points into one camera-facing quad per segment. Width and colour follow the
 * distance covered, not the point count, so unevenly spaced points still taper evenly.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void LineRenderer::Submit(DrawList& list) {
    float length = 0;
    for (size_t i = 1; i < positions.size(); ++i) length += glm::distance(positions[i - 1], positions[i]);
    // Covers an empty line, a single point and points that all coincide, which would divide by
    // zero below.
    if (length == 0) return;

    float covered = 0;
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 from = positions[i - 1];
        const Vec3 to = positions[i];
        const float start = covered / length;
        covered += glm::distance(from, to);
        const float end = covered / length;

        // Half a unit long, so multiplying by the full width puts each edge half a width from the
        // centre.
        const Vec3 side = Normalized(glm::cross(to - from, list.view().forward())) / 2.0f;
        const Vec3 fromSide = side * Lerp(startWidth, endWidth, start);
        const Vec3 toSide = side * Lerp(startWidth, endWidth, end);
        const Color fromColor = Lerp(startColor, endColor, start) * material.color;
        const Color toColor = Lerp(startColor, endColor, end) * material.color;
        list.AddQuad({from - fromSide, from + fromSide, to + toSide, to - toSide},
                     {fromColor, fromColor, toColor, toColor}, material.renderQueue);
    }
}

}  // namespace Engine
