/*
 * Builds balls out of engine components: AddBallBody makes the common part, and AddPlayerBall adds
 * the Ball component, name, halos, shoot pointer and power-ups to it. The ball is made as a child
 * of root, and AddContacts relies on that parent, where it puts the effects that must not follow
 * the ball. The two halos share one template and are switched by the animator flag
 * BallHalo::IS_SHOWING.
 */
#include "app/templates/play/BallTemplate.h"

#include "app/templates/items/BallPowerUpTemplates.h"
#include "app/templates/play/ShootPointerTemplate.h"
#include "course/art/BallArt.h"
#include "course/art/Effects.h"
#include "course/ball/Ball.h"
#include "course/ball/BallHalo.h"
#include "course/ball/BallPuff.h"
#include "course/ball/BallTrigger.h"
#include "course/ball/ShootPointer.h"
#include "course/data/GameLayer.h"
#include "course/data/TagsConstantList.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace Golf::App {

using namespace World;

namespace {

using Art::AddEffect;
using Art::Effect;
using Facing = SpriteRenderer::Facing;

// Measured from the ball's centre: one radius down to the ground and 0.008 up again, so that flat
// sprites do not sink into it. A radius of 0.1 would give -0.092.
constexpr Vec3 ON_GROUND{0, 0.008f - Ball::RADIUS, 0};
constexpr float RING_SIZE = 0.44f;
constexpr float GLOW_SIZE = 0.5f;
constexpr float GLOW_ALPHA = 0.45f;
constexpr float BREATH_PERIOD = 1.6f;
constexpr float BREATH_SWELL = 1.12f;

void AddTrail(GameObject& ball, Color color) {
    auto& trail = ball.AddChild("Trail").AddComponent<TrailRenderer>();
    // Nine tenths of the ball's diameter, narrowing to nothing.
    trail.startWidth = 1.8f * Ball::RADIUS;
    trail.endWidth = 0;
    trail.startColor = color.WithAlpha(0.8f);
    trail.endColor = color.WithAlpha(0);
}

void AddContacts(GameObject& ball) {
    auto& trigger = ball.AddComponent<BallTrigger>();
    // Placed on the ball's parent, so the burst neither moves nor disappears with the ball; the
    // ball must have a parent by now.
    trigger.deadParticle = AddEffect(*ball.parent(), Effect::CrystalBurst);
    trigger.splashParticle = AddEffect(ball, Effect::Splash, ON_GROUND);
    trigger.waterTrailParticle = AddEffect(ball, Effect::WaterTrail, ON_GROUND);
    trigger.sandTrailParticle = AddEffect(ball, Effect::SandTrail, ON_GROUND);
    trigger.sandDustParticle = AddEffect(ball, Effect::SandDust, ON_GROUND);
    ball.AddComponent<BallPuff>().particle = AddEffect(*ball.parent(), Effect::Puff);
}

// Pops in, breathes while it shows, and fades out.
template <class Halo>
Halo& AddHalo(SpriteRenderer& sprite, float alpha) {
    GameObject& object = sprite.gameObject();
    // The sprite belongs to the object that gets the animator, so the reference holds as long as
    // the clips do.
    const auto fade = [&sprite](float value) { sprite.material.color.a = value; };
    // Starts and ends at scale 1, where the pop-in stops, so neither the hand-over nor the loop
    // jumps. One breath swells to 1.12 at 0.8 and is back at 1.6.
    Clip breathe =
        Clip()
            .Scale(object,
                   {{0, 1}, {BREATH_PERIOD / 2, BREATH_SWELL, Ease::InOutSine}, {BREATH_PERIOD, 1, Ease::InOutSine}})
            .Looping();
    object.AddComponent<Animator>().KeepLookTime().OnBool(
        BallHalo::IS_SHOWING,
        Clip().Scale(object, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}).Float(fade, {{0, 0}, {0.15f, alpha}}).Then(breathe),
        Clip().Scale(object, {{0, 1}, {0.15f, 0.7f, Ease::OutQuad}}).Float(fade, {{0, alpha}, {0.15f, 0}}));
    return object.AddComponent<Halo>();
}

}  // namespace

GameObject& AddBallBody(GameObject& root, const char* tag, Color color) {
    GameObject& ball = AddMesh(root, tag, Art::Ball(color)).gameObject();
    ball.tag = tag;
    ball.layer = GameLayer::BALL_ID;
    ball.AddComponent<SphereCollider>(Ball::RADIUS);
    ball.AddComponent<Rigidbody>();
    AddTrail(ball, color);
    AddContacts(ball);
    return ball;
}

TextMesh& AddBallName(GameObject& ball) {
    GameObject& label = ball.AddChild("Name");
    label.transform().SetLocalPosition({0, 0.3f, 0});
    auto& text = label.AddComponent<TextMesh>();
    text.size = 0.11f;
    text.outline = Color::Hex(0x23285A);
    return text;
}

Ball& AddPlayerBall(GameObject& root) {
    GameObject& object = AddBallBody(root, TagsConstantList::ball, Color::White());
    auto& ball = object.AddComponent<Ball>();
    ball.textName = AddBallName(object);
    // Ring and glow both lie flat at ground level; the ring fades in to full strength, the glow to
    // 0.45.
    ball.ballTouchArea =
        AddHalo<BallTouchArea>(AddSprite(object, "Ring", Art::RING_SPRITE, Vec2(RING_SIZE), Facing::Up, ON_GROUND), 1);
    ball.ballGlow = AddHalo<BallGlow>(
        AddSprite(object, "Glow", Art::GLOW_SPRITE, Vec2(GLOW_SIZE), Facing::Up, ON_GROUND), GLOW_ALPHA);
    ball.shootPointer = AddShootPointer(object);
    AddBallPowerUps(ball);
    return ball;
}

}  // namespace Golf::App
