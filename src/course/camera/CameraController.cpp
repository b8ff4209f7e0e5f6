/*
 * Moves, turns and zooms the rig from three sides: the followed target, the player's fingers and
 * timed tweens. LateUpdate chases the target, while drag events become a turn about the ball or a
 * pinch. Turns and zooms by tween run under one name each, and a new one or the player's hand
 * stops the old one first. Changes of size go through Scale, which clamps them and calls Frame to
 * put the pivot back at its height on the screen.
 */
#include "course/camera/CameraController.h"

#include "course/ball/Ball.h"
#include "course/camera/HomeView.h"
#include "course/level/LevelController.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "foundation/input/TouchListener.h"

namespace Golf::World {
namespace {

// 215 - 35 = 180, so a world heading of 215 reads as a yaw of 35.
constexpr float HEADING_AT_YAW_0 = HomeView::YAW - HomeView::RIG_YAW;
constexpr float RESET_TIME = 1;
constexpr float SWING_ANGLE = 90;
constexpr float SWING_TIME = 3;
// Nearer to the ball than this many pixels a finger's angle jumps about, so its turn is damped.
constexpr float STEADY_DISTANCE = 100;
// Within this distance of the hole the view starts to centre on the ball.
constexpr float HOLE_FAR = 2;

// Both touches must exist, so callers check the touch count first.
float PinchDistance() {
    return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
}

}  // namespace

void CameraController::Awake() {
    if (!target) target = GameObject::Create("[Cam Target]");
    transform().SetLocalEulerAngles({HomeView::PITCH, HomeView::YAW, 0});
}

void CameraController::Start() {
    Utilites::TouchListener::Add(this);
    camera = Camera::main();
    // Scale writes to the camera, so the camera has to be found before this.
    Scale(NormalScale);
}

void CameraController::OnDestroy() {
    Utilites::TouchListener::Remove(this);
}

// Catches up quickly from afar and glides the last part.
void CameraController::LateUpdate() {
    if (!isLookOnTarget || !target) return;
    const Vec3 from = transform().position();
    const Vec3 to = target->transform().position();
    // At rest nothing is reframed here; Scale does that for itself.
    if (from == to) return;
    // The speed is the squared distance plus MoveSpeed: 3 units away it is 9 + 5 = 14 units a
    // second, and close by about 5.
    transform().SetPosition(MoveTowards(from, to, (SqrLength(to - from) + MoveSpeed) * Time::deltaTime()));
    Frame();
}

float CameraController::yaw() const {
    // A heading of 100 gives -80, which wraps to 280.
    return Repeat(transform().localEulerAngles().y - HEADING_AT_YAW_0, 360);
}

float CameraController::CurScale() const {
    return camera->orthographicSize;
}

Vec2 CameraController::FromBall(Vec2 point) const {
    return point - Vec2(camera->WorldToScreen(LevelController::instance().ball().transform().position()));
}

float CameraController::GetTouchAngle(Vec2 point) const {
    const Vec2 offset = FromBall(point);
    return offset.x > 0 ? -Angle(offset, Vec2(0, 1)) : Angle(offset, Vec2(0, 1));
}

float CameraController::GetTouchDistance(Vec2 point) const {
    return SqrLength(FromBall(point));
}

bool CameraController::MayPlayerMove() const {
    const LevelStateBase* state = LevelController::instance().currentState();
    return AllowRotation && state && state->AllowCameraRotation();
}

void CameraController::OnBeginDrag(const PointerEvent& event) {
    if (Input::touchCount() >= 2) {
        isScaling = true;
        // Starting from the present distance keeps the first Pinch from jumping.
        scaleDistance = PinchDistance();
    } else {
        turningFinger = event.finger;
        // Noted even when the player may not move the camera, as OnDrag is what asks for leave.
        preRotationAngle = GetTouchAngle(event.position);
    }
}

void CameraController::OnDrag(const PointerEvent& event) {
    if (!MayPlayerMove()) return;
    if (isScaling) {
        Pinch();
    } else if (event.finger == turningFinger) {
        Turn(event.position);
    }
}

void CameraController::OnEndDrag(const PointerEvent& /*event*/) {
    // A finger left over from a pinch has no angle to turn from, so it turns nothing.
    turningFinger.reset();
    // The exchange stands first so that the pinch ends even if its result may not be kept. A kept
    // size becomes the one ResetScale returns to.
    if (std::exchange(isScaling, false) && MayPlayerMove()) NormalScale = CurScale();
}

void CameraController::Pinch() {
    // One finger may have lifted while the pinch has not yet ended.
    if (Input::touchCount() < 2) return;
    const float distance = PinchDistance();
    // Spreading the fingers by 30 pixels takes 0.3 off the scale, which zooms in.
    ScaleForce(CurScale() + (std::exchange(scaleDistance, distance) - distance) * ScaleSpeed);
}

void CameraController::Turn(Vec2 finger) {
    const float angle = GetTouchAngle(finger);
    // Both distances are squared here, and the result is squared again below: 50 pixels from the
    // ball gives 0.25, so the turn runs at 0.0625 of the finger's own.
    const float steadiness = std::min(1.f, GetTouchDistance(finger) / (STEADY_DISTANCE * STEADY_DISTANCE));
    // The player's hand wins over a turn that is still easing out.
    Tween::Stop(gameObject(), ANINATION_ROTATE_NAME);
    // DeltaAngle takes the short way, so passing under the ball from 179 to -179 turns by 2
    // degrees, not 358.
    Rotate(DeltaAngle(std::exchange(preRotationAngle, angle), angle) * steadiness * steadiness);
}

void CameraController::Rotate(float speed) {
    transform().SetLocalEulerAngles({HomeView::PITCH, HEADING_AT_YAW_0 + yaw() + speed, 0});
}

// The pitch comes home too, since this may cut the swing-in short.
void CameraController::RotateTo(float angle, float time) {
    const Vec3 from = transform().localEulerAngles();
    // Adding the short difference to the present heading avoids a full spin: from yaw 350 to 35 it
    // turns 45 forward, even if the end value passes 360.
    TweenAngles(from, {HomeView::PITCH, from.y + DeltaAngle(yaw(), angle), 0}, time, Ease::OutQuart);
}

void CameraController::RotateFrom(float angleX, float angleY, float time) {
    // The present angles are the end of the move, so they are read before TweenAngles sets the
    // starting ones.
    TweenAngles({angleX, HEADING_AT_YAW_0 + angleY, 0}, transform().localEulerAngles(), time, Ease::OutQuad);
}

void CameraController::TweenAngles(Vec3 from, Vec3 to, float time, Ease ease) {
    const auto apply = [this](Vec3 angles) { transform().SetLocalEulerAngles(angles); };
    apply(from);
    Tween::Stop(gameObject(), ANINATION_ROTATE_NAME);
    Tween::Value(gameObject(), from, to, time, apply).Named(ANINATION_ROTATE_NAME).Eased(ease);
}

void CameraController::RotateStart() {
    RotateFrom(0, HomeView::RIG_YAW + SWING_ANGLE, SWING_TIME);
}

void CameraController::ResetRotation() {
    RotateTo(HomeView::RIG_YAW, RESET_TIME);
}

void CameraController::Scale(float size) {
    camera->orthographicSize = std::clamp(size, MinScale, MaxScale);
    Frame();
}

// By the hole there is no more way ahead to show, only sky.
void CameraController::Frame() {
    // Without a hole the distance counts as far, which gives the usual BALL_HEIGHT.
    const float distance = holePlace ? glm::distance(transform().position(), *holePlace) : HOLE_FAR;
    const float height =
        Lerp(HomeView::BALL_HEIGHT_AT_HOLE, HomeView::BALL_HEIGHT, glm::smoothstep(0.0f, HOLE_FAR, distance));
    // The scale is half the view's height. At 2.5 and a height of 0.3 the camera rises by 2.5 *
    // 0.4 = 1, leaving the pivot 1.5 above the bottom of a view 5 high.
    framing->transform().SetLocalPosition(Axis::UP * CurScale() * (1 - 2 * height));
}

void CameraController::ScaleForce(float size) {
    // A running tween would overwrite the new size at its next step.
    Tween::Stop(gameObject(), ANINATION_SCALE_NAME);
    Scale(size);
}

void CameraController::ScaleTo(float size, float time) {
    Tween::Stop(gameObject(), ANINATION_SCALE_NAME);
    Tween::Value(gameObject(), CurScale(), size, time, [this](float value) { Scale(value); })
        .Named(ANINATION_SCALE_NAME)
        .Eased(Ease::OutCubic);
}

void CameraController::ResetScale() {
    ScaleTo(NormalScale, RESET_TIME);
}

void CameraController::Reset() {
    ResetRotation();
    ResetScale();
}

void CameraController::ShowObject(GameObject& newTarget, float time) {
    // During a detour the target is already the shown object, so preTarget is left alone: showing
    // B and then C from A still comes back to A. The old wait is stopped, or it would end the new
    // detour early.
    if (!detour) preTarget = target;
    detour.Stop();
    target = newTarget;
    detour = StartCoroutine(ReturnToTarget(time));
}

Routine CameraController::ReturnToTarget(float time) {
    co_await Seconds(time);
    target = std::exchange(preTarget, nullptr);
}

}  // namespace Golf::World
