/*
 * Turns an object into the finish hole: meshes for the look, boxes that bear the ball, and trigger
 * cylinders that notice it. Heights are measured from the hole's origin at ground level, and the
 * cup goes down from there by FinishHole::DEPTH. The triggers share one axis and one bottom and
 * differ in radius and top, and each carries the component that reacts to it.
 */
#include "app/templates/play/HoleTemplate.h"

#include "course/art/BallArt.h"
#include "course/data/GameLayer.h"
#include "course/hole/BallCloseToHole.h"
#include "course/hole/BallInHole.h"
#include "course/hole/FinishHole.h"
#include "course/hole/FlagTrigger.h"
#include "course/props/ChangeLayerOnTrigger.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Golf::App {

using namespace World;

namespace {

constexpr int RIM_SEGMENTS = 16;
constexpr float BOTTOM_THICKNESS = 0.1f;
// A ball hopping higher than this over the opening flies on.
constexpr float CAPTURE_HEIGHT = 0.05f;
constexpr float HOLED_DEPTH = 0.15f;
constexpr float CLOSE_RADIUS = 0.5f;
constexpr float FLAG_RADIUS = 0.6f;
constexpr float ZONE_HEIGHT = 0.4f;
constexpr float FLAG_LIFT = 0.42f;

// A ball over the opening no longer meets the ground, so these bear it.
void AddSolids(GameObject& hole) {
    const auto addBox = [&hole](float yaw, Vec3 size, Vec3 centre) {
        GameObject& piece = hole.AddChild("Cup");
        piece.layer = GameLayer::FINISH_HOLE_ID;
        // The box is offset from the piece's origin, so the yaw swings it round the hole's axis
        // instead of turning it on the spot.
        piece.transform().SetLocalEulerAngles({0, yaw, 0});
        piece.AddComponent<BoxCollider>(size, centre);
    };
    constexpr float RIM_WIDTH = FinishHole::RIM_RADIUS - FinishHole::RADIUS;
    // The side of a 16-sided polygon drawn around the rim's circle. The outer faces just meet at
    // the corners and the inner parts overlap, so the ring has no gaps.
    const float segmentLength = 2 * FinishHole::RIM_RADIUS * std::tan(PI / RIM_SEGMENTS);
    for (int i = 0; i < RIM_SEGMENTS; ++i) {
        addBox(360.f * i / RIM_SEGMENTS, {segmentLength, FinishHole::DEPTH, RIM_WIDTH},
               {0, -FinishHole::DEPTH / 2, FinishHole::RADIUS + RIM_WIDTH / 2});
    }
    // The upper face of the bottom lies at -DEPTH, where the side boxes end.
    addBox(0, {2 * FinishHole::RIM_RADIUS, BOTTOM_THICKNESS, 2 * FinishHole::RIM_RADIUS},
           {0, -FinishHole::DEPTH - BOTTOM_THICKNESS / 2, 0});
}

// An upright cylinder from the cup's bottom to the height `top`.
GameObject& AddZone(GameObject& hole, std::string name, float radius, float top) {
    GameObject& zone = hole.AddChild(std::move(name));
    // Midway between top and bottom. With a depth of 0.25 the InHole zone, whose top is -0.15,
    // would be 0.1 high around -0.2; the depth has to exceed HOLED_DEPTH.
    const Vec3 centre{0, (top - FinishHole::DEPTH) / 2, 0};
    zone.AddComponent<CylinderCollider>(radius, top + FinishHole::DEPTH, centre).SetIsTrigger(true);
    return zone;
}

void AddFlag(GameObject& hole) {
    GameObject& zone = AddZone(hole, "Flag", FLAG_RADIUS, ZONE_HEIGHT);
    // The animator moves this child and not the zone, so the trigger stays in place while the flag
    // rises.
    GameObject& lift = zone.AddChild("Lift");
    Art::AddFlag(lift);
    const Vec3 down(0), up(0, FLAG_LIFT, 0);
    zone.AddComponent<Animator>().OnBool(FlagTrigger::IS_UP,
                                         Clip().Position(lift, {{0, down}, {0.3f, up, Ease::OutBack}}),
                                         Clip().Position(lift, {{0, up}, {0.4f, down, Ease::InOutQuad}}));
    zone.AddComponent<FlagTrigger>();
}

}  // namespace

void BuildFinishHole(GameObject& hole) {
    hole.AddComponent<FinishHole>();
    AddMesh(hole, "Rim", Art::CupRim()).castsShadow = false;
    AddMesh(hole, FinishHole::WALL_NAME, Art::CupWall()).castsShadow = false;
    AddMesh(hole, FinishHole::BOTTOM_NAME, Art::CupBottom()).castsShadow = false;
    AddSolids(hole);
    AddZone(hole, "Opening", FinishHole::RADIUS, CAPTURE_HEIGHT).AddComponent<ChangeLayerOnTrigger>();
    AddZone(hole, "InHole", FinishHole::RADIUS, -HOLED_DEPTH).AddComponent<BallInHole>();
    AddZone(hole, "CloseToHole", CLOSE_RADIUS, ZONE_HEIGHT).AddComponent<BallCloseToHole>();
    AddFlag(hole);
}

}  // namespace Golf::App
