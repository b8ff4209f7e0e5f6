/*
 * Shows a pad's strength through a table indexed by colorType: a renderer takes the colour, and
 * the arrows' speed is set only when there is no renderer.
 */
#include "course/props/DirectionalPlatformColor.h"

#include "course/props/MoveTexture.h"
#include "engine/render/Renderer.h"

namespace Golf::World {
namespace {

struct PadLook {
    Color color;
    float arrowSpeed;
};

constexpr std::array<PadLook, 3> LOOKS{{{{1, 1, 1, 1}, 1}, {{0, 1, 0, 1}, 1.5f}, {{1, 0, 0, 1}, 2}}};
constexpr float TRIGGER_WIDTH = 0.7f;
constexpr float TRIGGER_HEIGHT = 0.025f;

}  // namespace

void DirectionalPlatformColor::Start() {
    // An index outside the table leaves the look as it stands.
    if (colorType < 0 || colorType >= std::ssize(LOOKS)) return;
    if (rend) {
        rend->material.color = LOOKS[colorType].color;
    } else if (moveTexture) {
        moveTexture->speed = LOOKS[colorType].arrowSpeed;
    }
}

// Both ends and the trigger must be set. The trigger is not turned here, so its z axis must
// already run from end to end.
void DirectionalPlatformColor::SetCenter() {
    const Vec3 up = upPosition->transform().position();
    const Vec3 down = downPosition->transform().position();
    CenterTriggerAndMask->transform()
        .SetPosition((up + down) / 2.0f)
        .SetLocalScale({TRIGGER_WIDTH, TRIGGER_HEIGHT, glm::distance(up, down)});
}

}  // namespace Golf::World
