#include "app/templates/items/ItemTemplates.h"

#include "app/templates/items/ItemKit.h"
#include "course/art/ObstacleArt.h"
#include "course/items/obstacles/ObstacleBase.h"
#include "course/props/MovingProp.h"
#include "engine/physics/KinematicMover.h"
#include "engine/render/MeshRenderer.h"

namespace Golf::App {
namespace {

using namespace World;

constexpr float USUAL_PERIOD = 3;  // seconds
constexpr Vec3 USUAL_TRAVEL{0.3f, 0, 0};
constexpr float BLOCK_HEIGHT = 0.14f;
constexpr float BAR_THICKNESS = 0.075f;
constexpr float GATE_LEG = 0.1f;

float PeriodOf(const ObstacleBase& item) {
    return item.data.motion.period != 0 ? item.data.motion.period : USUAL_PERIOD;
}

// In the item's own frame; the record has it in its part's.
Vec3 TravelOf(const ObstacleBase& item) {
    const Vec3 travel = item.data.motion.travel;
    return travel == Vec3(0) ? USUAL_TRAVEL : glm::inverse(item.transform().localRotation()) * travel;
}

// The item itself stays where its record puts it; only this child moves.
template <class Prop>
Prop& AddMover(const ObstacleBase& item, GameObject& parent) {
    GameObject& mover = parent.AddChild("Mover");
    mover.AddComponent<KinematicMover>();
    Prop& prop = mover.AddComponent<Prop>();
    prop.headStart = Repeat(item.data.motion.phase, 1) * std::abs(PeriodOf(item));
    return prop;
}

// Answers what slides, turned as the item is.
GameObject& AddSlide(const ObstacleBase& item, GameObject& body) {
    const Vec3 travel = TravelOf(item);
    GameObject& rail = body.AddChild("Rail");
    rail.transform().SetLocalEulerAngles({0, YawOf(travel), 0});
    auto& slide = AddMover<SmoothMovePlatform>(item, rail);
    slide.speed = 2 * PI / std::abs(PeriodOf(item));
    slide.distance = glm::length(travel);
    slide.moveLeft = true;
    slide.transform().SetLocalEulerAngles({0, -YawOf(travel), 0});
    return slide.gameObject();
}

void AddBlock(const ObstacleBase& item, GameObject& mover) {
    const Vec2 size = SizeOf(item, {0.4f, 0.16f});
    AddMesh(mover, "Look", Art::SlidingBlock({size.x, BLOCK_HEIGHT, size.y}));
    AddBumperBox(mover, size);
}

// `size` and `motion`, here and for the others. Let it turn back more than a ball's width short of any wall.
void AssembleSlider(const ObstacleBase& item, GameObject& body) {
    AddBlock(item, AddSlide(item, body));
}

void AssembleSwinger(const ObstacleBase& item, GameObject& body) {
    auto& swing = AddMover<MovePlatform>(item, body);
    swing.pos2 = TravelOf(item);
    swing.duration = std::abs(PeriodOf(item));
    AddBlock(item, swing.gameObject());
}

// In a battle it turns without a hitch only if its period divides 36 seconds.
void AssembleSpinner(const ObstacleBase& item, GameObject& body) {
    auto& spin = AddMover<SimpleRotation>(item, body);
    spin.y = 1;
    spin.speed = 360 / SimpleRotation::DEGREES_PER_SECOND / PeriodOf(item);
    const float length = SizeOf(item, Vec2(0.8f)).x;
    AddMesh(spin.gameObject(), "Look", Art::SpinnerBar(length));
    AddBumperBox(spin.gameObject(), {length, BAR_THICKNESS});
}

// An arch to putt through, `size.x` from leg to leg. It slides only when it is given a travel.
void AssembleGate(const ObstacleBase& item, GameObject& body) {
    GameObject& arch = item.data.motion.travel == Vec3(0) ? body : AddSlide(item, body);
    const float width = SizeOf(item, Vec2(0.5f)).x;
    AddMesh(arch, "Look", Art::Gate(width));
    for (const float x : {-width / 2, width / 2}) AddBumperBox(arch, Vec2(GATE_LEG), Axis::RIGHT * x);
}

}  // namespace

void RegisterPropTemplates() {
    RegisterObstacle<ObstacleBase>("Slider", AssembleSlider);
    RegisterObstacle<ObstacleBase>("Swinger", AssembleSwinger);
    RegisterObstacle<ObstacleBase>("Spinner", AssembleSpinner);
    RegisterObstacle<ObstacleBase>("Gate", AssembleGate, ObstacleType::Gate);
}

}  // namespace Golf::App
