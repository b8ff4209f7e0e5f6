#pragma once

#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {

// Draws the opaque meshes in the sun's light.
class SolidPass {
public:
    SolidPass();

    void Draw(const DrawList& list, const Environment& environment, const RenderTarget& target);

private:
    Shader shader;
    Shader sunlessShader;  // for the faces that the sun cannot reach
    SolidBatches solids;
    ShadowMap shadows;
};

}  // namespace Engine
