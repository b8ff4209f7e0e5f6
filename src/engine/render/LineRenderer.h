#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

// A ribbon through points of the world that faces the camera. Width and colour run from its start to its end.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    float startWidth = 0.03f;
    float endWidth = 0.03f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    LineRenderer() : Renderer(Material::TRANSLUCENT_QUEUE) {}

    void Submit(DrawList& list) override;
};

}  // namespace Engine
