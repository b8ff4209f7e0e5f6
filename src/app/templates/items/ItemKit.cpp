/*
 * Helpers that turn item ids into template paths, fill in missing sizes and build the solids that
 * obstacles share.
 */
#include "app/templates/items/ItemKit.h"

#include "course/items/obstacles/Bumper.h"
#include "engine/motion/Animator.h"
#include "engine/render/Outline.h"

namespace Golf::App {

using namespace World;

std::string ObstaclePath(std::string_view id) {
    return fmt::format("Prefabs/Obstacles/[Obstacle] {}", id);
}

std::string PickUpPath(std::string_view id) {
    return fmt::format("Prefabs/PickUps/[PickUp] {}", id);
}

// Zero or less counts as not given: a size of {0.5, 0} with a fallback of {0.4, 0.4} gives {0.5,
// 0.4}.
Vec2 SizeOf(const ItemOnTrackBase& item, Vec2 fallback) {
    const Vec2 size = item.data.size;
    return {size.x > 0 ? size.x : fallback.x, size.y > 0 ? size.y : fallback.y};
}

void AddKnock(Collider& solid, GameObject* look) {
    Bumper& bumper = solid.gameObject().AddComponent<Bumper>();
    // Without a look the bumper still works on the collider's object, but its animator stays
    // unset.
    if (!look) return;
    const Clip::Keys<Vec3> wobble{{0, Vec3(1)}, {0.05f, {1.14f, 0.85f, 1.14f}}, {0.5f, Vec3(1), Ease::OutElastic}};
    bumper.animator = look->AddComponent<Animator>().OnTrigger(Bumper::HIT_TRIGGER, Clip().Stretch(*look, wobble));
}

// The centre is raised by half of SOLID_HEIGHT, so the box stands on `foot`.
void AddBumperBox(GameObject& parent, Vec2 size, Vec3 foot) {
    AddKnock(AddSolid<BoxCollider>(parent, GameLayer::OBSTACLE_ID, PhysicsMaterial::Wall(),
                                   Vec3(size.x, SOLID_HEIGHT, size.y), foot + Axis::UP * (SOLID_HEIGHT / 2)));
}

// Bottom corners come first, then the top ones: four points give eight corners.
std::vector<Vec3> Prism(const std::vector<Vec2>& outline, float bottom, float top) {
    std::vector<Vec3> corners = Outlines::AtHeight(outline, bottom);
    std::ranges::copy(Outlines::AtHeight(outline, top), std::back_inserter(corners));
    return corners;
}

}  // namespace Golf::App
