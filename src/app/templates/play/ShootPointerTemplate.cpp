/*
 * Assembles the aiming aid below a ball and hands its parts to one ShootPointer. Three helpers add
 * the arrow, the power pill and the finger guide, and each stores its renderers or objects in the
 * pointer that AddShootPointer created first. What covers what is settled by render queues for
 * arrow and pill, and by a sorting component for the guide.
 */
#include "app/templates/play/ShootPointerTemplate.h"

#include "course/art/BallArt.h"
#include "course/ball/ShootPointer.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "foundation/components/SortInLayer.h"

namespace Golf::App {

using namespace World;

namespace {

// Drawn in this order, over the course: a wall must not hide the aim.
enum Queue { GUIDE = Material::OVERLAY_QUEUE, ARROW_EDGE, ARROW, PILL_RIM, PILL, NUMBER };
constexpr int OVER_THE_WORLD = 2;  // the sorting layer of the guide

constexpr int DOT_COUNT = 14;
constexpr Vec2 PILL_SIZE{0.36f, 0.23f};
constexpr float PILL_RIM_WIDTH = 0.012f;

// Returns the renderer it was given, so a call can wrap the creation of a mesh and still be
// assigned to a field.
template <class Shown>
Shown& InQueue(Shown& renderer, Queue queue) {
    renderer.material.renderQueue = queue;
    return renderer;
}

void AddArrow(ShootPointer& pointer) {
    GameObject& arrow = pointer.gameObject().AddChild("Arrow");
    pointer.poiterParent = arrow;
    pointer.renderer = InQueue(AddMesh(arrow, "Body", Art::ArrowShaft()), ARROW);
    pointer.rendererHead = InQueue(AddMesh(arrow, "Head", Art::ArrowHead()), ARROW);
    // The edges hang below the shaft and the head, so they follow the scale of their part, and
    // both fields must be set before this. ARROW_EDGE comes before ARROW, so the fill covers the
    // edge except for its outline.
    InQueue(AddMesh(pointer.renderer->gameObject(), "Edge", Art::ArrowShaftEdge()), ARROW_EDGE);
    InQueue(AddMesh(pointer.rendererHead->gameObject(), "Edge", Art::ArrowHeadEdge()), ARROW_EDGE);
    pointer.minScale = {0.6f, 0.08f};
    pointer.maxScale = {1.15f, 0.75f};
    pointer.offsetMin = 0.13f;
    pointer.offsetMax = 0.2f;
    pointer.powerColor = {Color::Hex(0xFFF06A), Color::Hex(0xFFD83F), Color::Hex(0xFF8A3B)};
}

void AddPill(ShootPointer& pointer) {
    GameObject& pill = pointer.gameObject().AddChild("Power");
    // The rim's width counts on both sides: 0.36 + 2 * 0.012 gives a rim 0.384 wide behind a plate
    // of 0.36.
    pointer.rendererTextBack =
        InQueue(AddSprite(pill, "Rim", Art::PILL_RIM_SPRITE, PILL_SIZE + 2 * PILL_RIM_WIDTH), PILL_RIM);
    InQueue(AddSprite(pill, "Plate", Art::PILL_SPRITE, PILL_SIZE), PILL);
    auto& number = InQueue(pill.AddComponent<TextMesh>(), NUMBER);
    number.material.color = Color::Hex(0xFFE05A);
    pointer.textShootPower = number;
    // The pill pops up with a slight overshoot in 0.18 seconds and is gone in 0.06.
    pointer.textAnimator = pill.AddComponent<Animator>().OnBool(ShootPointer::IS_SHOWING,
                                                                Clip().Scale(pill, {{0, 0}, {0.18f, 1, Ease::OutBack}}),
                                                                Clip().Scale(pill, {{0, 1}, {0.06f, 0}}));
}

void AddFingerGuide(ShootPointer& pointer) {
    GameObject& guide = pointer.gameObject().AddChild("Guide");
    pointer.fingerRing = AddSprite(guide, "Finger", Art::FINGER_SPRITE, Vec2(0.3f)).gameObject();
    for (int i = 0; i < DOT_COUNT; ++i) {
        pointer.dots.emplace_back(AddSprite(guide, "Dot", Art::DISC_SPRITE, Vec2(0.036f)).gameObject());
    }
    // The ring and the dots get no queue of their own. GUIDE equals the overlay queue, so the
    // order here comes to 0, the lowest of the enum.
    auto& sorting = guide.AddComponent<Utilites::SortInLayer>();
    sorting.sortingLayer = OVER_THE_WORLD;
    sorting.orederInLayer = GUIDE - Material::OVERLAY_QUEUE;
}

}  // namespace

ShootPointer& AddShootPointer(GameObject& ball) {
    auto& pointer = ball.AddChild("ShootPointer").AddComponent<ShootPointer>();
    AddArrow(pointer);
    AddPill(pointer);
    AddFingerGuide(pointer);
    return pointer;
}

}  // namespace Golf::App
