#include "app/templates/items/ItemTemplates.h"

#include "app/templates/items/ItemKit.h"
#include "course/art/ObstacleArt.h"
#include "course/art/SurfaceArt.h"
#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/WaterSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

namespace Golf::App {
namespace {

using namespace World;

constexpr float SLAB_DEPTH = 0.1f;
// A trigger that stands this little above the floor is touched only by a ball whose centre is within 0.025 of it.
constexpr float TRIGGER_TOP = 0.005f;
constexpr float SAND_CORNER = 0.2f;
// The water's trigger stops short of the bank, so that a ball drowns only where nothing else holds it.
constexpr float BANK = 0.045f;
constexpr float WATER_DEPTH = 0.3f;

// Water and ice take the floor's place, and bear the ball as it does.
Collider& AddSlab(const Surface& surface, GameObject& body, PhysicsMaterial material) {
    const Vec2 size = surface.extent();
    return AddSolid<BoxCollider>(body, GameLayer::GROUND_ID, material, Vec3(size.x, SLAB_DEPTH, size.y),
                                 Axis::DOWN * (SLAB_DEPTH / 2));
}

Art::Banks BanksOf(const Surface& surface) {
    return surface.coversPart() ? Art::Banks::Straight : Art::Banks::Free;
}

// `size`, here and for the other two.
void AssembleSand(const SandSurface& sand, GameObject& body) {
    const Vec2 size = SizeOf(sand, Vec2(0.8f));
    const float corner = std::min({SAND_CORNER, size.x / 2, size.y / 2});
    AddMesh(body, "Look", Art::Sand(size, corner)).castsShadow = false;
    AddTrigger<HullCollider>(body, TagsConstantList::sand,
                             Prism(Outlines::RoundedRectangle(size, corner, 2), -SLAB_DEPTH, TRIGGER_TOP));
}

void AssembleIce(const IceSurface& ice, GameObject& body) {
    AddMesh(body, "Look", Art::Ice(ice.extent(), BanksOf(ice))).castsShadow = false;
    AddSlab(ice, body, PhysicsMaterial::Ice());
}

void AssembleWater(WaterSurface& water, GameObject& body) {
    AddMesh(body, "Look", Art::Water(water.extent(), BanksOf(water))).castsShadow = false;
    Art::AddRipples(body, water.extent());
    water.colliderWater = AddSlab(water, body, PhysicsMaterial::Ground());
    const Vec2 open = water.extent() - 2 * BANK;
    AddTrigger<BoxCollider>(body, TagsConstantList::water, Vec3(open.x, WATER_DEPTH, open.y),
                            Axis::UP * (TRIGGER_TOP - WATER_DEPTH / 2));
}

}  // namespace

void RegisterSurfaceTemplates() {
    RegisterObstacle<SandSurface>("Sand", AssembleSand);
    RegisterObstacle<IceSurface>("Ice", AssembleIce);
    RegisterObstacle<WaterSurface>("Water", AssembleWater);
}

}  // namespace Golf::App
