/*
 * Turns an object's transform into one sprite quad for the draw list, either lying in the object's
 * own plane or facing the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4& world = transform().localToWorld();
    SpriteQuad quad{.centre = world[3], .color = material.color, .pictureOffset = material.mainTextureOffset};
    if (facing == Facing::Up) {
        // The matrix's columns are the object's axes with its scale in them, so the quad turns and
        // grows with the object.
        quad.across = Vec3(world[0]) * size.x;
        quad.upwards = Vec3(world[2]) * size.y;
    } else {
        // The columns' lengths give the scale without the rotation, which the view's axes replace.
        quad.across = list.view().right() * (glm::length(world[0]) * size.x);
        quad.upwards = list.view().up() * (glm::length(world[1]) * size.y);
    }
    list.AddSprite(sprite, quad, material.renderQueue);
}

SpriteRenderer& AddSprite(GameObject& parent, std::string name, std::string sprite, Vec2 size,
                          SpriteRenderer::Facing facing, Vec3 localPosition) {
    GameObject& child = parent.AddChild(std::move(name));
    child.transform().SetLocalPosition(localPosition);
    auto& renderer = child.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = size;
    renderer.facing = facing;
    return renderer;
}

}  // namespace Engine
