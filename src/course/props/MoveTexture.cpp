/*
 * Adds speed times the frame's time to an offset that wraps at one picture length.
 */
#include "course/props/MoveTexture.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Golf::World {

void MoveTexture::Update() {
    if (!sprite) return;
    timer = Repeat(timer + Time::lookDeltaTime() * speed, 1);
    sprite->material.mainTextureOffset = {0, -timer};
}

}  // namespace Golf::World
