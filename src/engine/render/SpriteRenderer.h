#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

// Shows a picture centred on its object, tinted by the material's colour.
class SpriteRenderer : public Renderer {
public:
    enum class Facing {
        Camera,  // Upright on the screen, however the object is turned.
        Up,      // Lying in the object's x-z plane, the picture's top towards +z.
    };

    std::string sprite;  // "group/name"
    Vec2 size{1, 1};     // In world units, before the object's scale.
    Facing facing = Facing::Camera;

    SpriteRenderer() : Renderer(Material::TRANSLUCENT_QUEUE) {}

    void Submit(DrawList& list) override;
};

// Makes a child of `parent` that shows `sprite`.
SpriteRenderer& AddSprite(GameObject& parent, std::string name, std::string sprite, Vec2 size,
                          SpriteRenderer::Facing facing = SpriteRenderer::Facing::Camera, Vec3 localPosition = {});

}  // namespace Engine
