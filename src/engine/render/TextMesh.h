#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

// A line of text centred on its object, in the material's colour: upright on the screen and over the world.
class TextMesh : public Renderer {
public:
    std::string text;
    float size = 0.15f;  // The type's size in world units, before the object's scale.
    Color outline{0, 0, 0, 0};

    TextMesh() : Renderer(Material::OVERLAY_QUEUE) {}

    void Submit(DrawList& list) override;
};

}  // namespace Engine
