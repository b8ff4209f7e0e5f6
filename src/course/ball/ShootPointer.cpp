/*
 * Turns a power fraction, a screen angle and a finger point into the scale, place, colour and text
 * of the aim. Show opens the readout, SetSize, SetRotation and SetFinger then each update their
 * own part during an aim, and Cancel puts all of it away. The kind of readout is looked up in the
 * player's settings at each step; a kind that is neither WORLD nor UI gets no number. Shoot stores
 * the ball and the arrow's scale that UpdateShootAnimation works from, so it has to come first.
 */
#include "course/ball/ShootPointer.h"

#include "course/ball/Ball.h"
#include "course/hud/ILevelHud.h"
#include "course/level/LevelController.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::World {
namespace {

// While the finger is this close to straight above the ball, the number swings up to TEXT_ZONE out of its way.
constexpr float ANGLE_ZONE = 50;
constexpr float TEXT_ZONE = 45;
// In world units from the ball, measured in the plane of the screen.
constexpr float TEXT_DISTANCE = 0.42f;

// The dots keep clear of the ball and of the finger's ring.
constexpr float DOT_MARGIN = 0.16f;
constexpr float DOT_SPACING = 0.1f;

IndicatorType Readout() {
    return ProgressManager::playerData().Settings.indicatorType();
}

IPowerMeter& Meter() {
    return LevelController::instance().hud().powerMeter();
}

// What the camera shows at that angle from screen up, clockwise.
Vec3 OnScreen(float degrees) {
    // At 0 degrees this is the camera's up, at 90 its right.
    const Transform& camera = Camera::main()->transform();
    return camera.right() * std::sin(degrees * DEG_TO_RAD) + camera.up() * std::cos(degrees * DEG_TO_RAD);
}

// The level direction that looks the same: the ground is foreshortened, so its angles are not the screen's.
Vec3 OnGround(float degrees) {
    const Vec3 sight = Camera::main()->transform().forward();
    const Vec3 direction = OnScreen(degrees);
    // Sliding a point along the line of sight does not move it on the screen, so just enough of
    // the sight is taken off to bring y to 0. With the camera pitched down 45 degrees, a unit up
    // the screen becomes about 1.41 along the ground. The camera must not look level, or sight.y
    // is 0.
    return direction - sight * (direction.y / sight.y);
}

}  // namespace

void ShootPointer::Start() {
    SetVisible(false);
    fingerRing->parent()->SetActive(false);
}

void ShootPointer::SetVisible(bool active) {
    renderer->gameObject().SetActive(active);
    rendererHead->gameObject().SetActive(active);
}

// The arrow stays hidden here; the first SetSize above 0 brings it up.
void ShootPointer::Show() {
    if (Readout() == IndicatorType::WORLD) {
        textShootPower->text = "0";
        textAnimator->SetBool(IS_SHOWING, true);
    } else if (Readout() == IndicatorType::UI) {
        Meter().Show();
    }
    SetColor(ColorAt(0));
}

void ShootPointer::SetSize(float fraction) {
    const Vec2 size = Lerp(minScale, maxScale, fraction);
    const float offset = Lerp(offsetMin, offsetMax, fraction);
    // The tail lies at the offset, so the head goes one body length further. The head takes the
    // width for both its axes and so keeps its proportions while the body stretches.
    renderer->transform().SetLocalScale({size.x, 1, size.y}).SetLocalPosition({0, 0, offset});
    rendererHead->transform().SetLocalScale({size.x, 1, size.x}).SetLocalPosition({0, 0, offset + size.y});
    SetVisible(fraction > 0);
    SetColor(ColorAt(fraction));

    if (Readout() == IndicatorType::WORLD) {
        textShootPower->text = fmt::format("{:.0f}", fraction * 100);
        // The animator is told only of a change: pulling back to no power hides the number, and
        // more power shows it again.
        if (textAnimator->GetBool(IS_SHOWING) != (fraction > 0)) textAnimator->SetBool(IS_SHOWING, fraction > 0);
    } else if (Readout() == IndicatorType::UI) {
        Meter().SetPower(fraction);
    }
}

void ShootPointer::SetRotation(float rotationDegree) {
    // The ball goes away from the finger, hence the minus: a finger straight below it on the
    // screen aims the arrow up the screen.
    poiterParent->transform().SetEulerAngles({0, YawOf(-OnGround(rotationDegree)), 0});
    if (Readout() == IndicatorType::WORLD) PlaceText(rotationDegree);
}

// Beside the line of the aim, where neither the arrow nor the hand covers it.
void ShootPointer::PlaceText(float rotationDegree) {
    // The dodge is 45 degrees with the finger straight up, 22.5 at 25 degrees to either side, and
    // nothing from 50 on.
    const float dodge = std::max(0.f, TEXT_ZONE * (1 - std::abs(rotationDegree) / ANGLE_ZONE));
    const float turn = rotationDegree < 0 ? dodge : -dodge;
    textAnimator->transform().SetPosition(transform().position() +
                                          OnScreen(rotationDegree - 90 + turn) * TEXT_DISTANCE);
}

void ShootPointer::SetFinger(Vec3 point) {
    const Vec3 reach = point - transform().position();
    fingerRing->parent()->SetActive(true);
    fingerRing->transform().SetPosition(point);

    float distance = DOT_MARGIN;
    for (const auto& dot : dots) {
        // With the finger 0.5 away the limit is 0.34, so the dots at 0.16 and 0.26 show and the
        // one at 0.36 does not.
        dot->SetActive(distance < glm::length(reach) - DOT_MARGIN);
        dot->transform().SetPosition(transform().position() + Normalized(reach) * distance);
        distance += DOT_SPACING;
    }
}

Color ShootPointer::ColorAt(float fraction) const {
    const float place = Clamp01(fraction) * static_cast<float>(powerColor.size() - 1);
    // Needs at least two colours, since the unsigned size less 2 would wrap. With four, a fraction
    // of 0.5 gives place 1.5, halfway from the second to the third. Full power gives place 3, and
    // the cap at index 2 lets it end on the last colour without reading past it.
    const std::size_t index = std::min(static_cast<std::size_t>(place), powerColor.size() - 2);
    return Lerp(powerColor[index], powerColor[index + 1], place - static_cast<float>(index));
}

void ShootPointer::SetColor(Color color) {
    renderer->material.color = color;
    rendererHead->material.color = color;
    if (Readout() == IndicatorType::WORLD) {
        rendererTextBack->material.color = color;
    } else if (Readout() == IndicatorType::UI) {
        Meter().SetColor(color);
    }
}

void ShootPointer::Cancel() {
    if (Readout() == IndicatorType::WORLD) {
        textAnimator->SetBool(IS_SHOWING, false);
    } else if (Readout() == IndicatorType::UI) {
        Meter().Hide();
    }
    // This also disarms a wind-up in progress, because doShot shoots only while the arrow's body
    // is active.
    SetVisible(false);
    fingerRing->parent()->SetActive(false);
}

void ShootPointer::Shoot(Ball& ballRef) {
    ball = ballRef;
    // Each update scales from this stored size, not from the last one, so the shrinking is linear
    // in time.
    animationScale = renderer->transform().localScale();
    animationTimer = 0;
}

void ShootPointer::UpdateShootAnimation() {
    animationTimer += Time::deltaTime();
    if (animationTimer >= shootAnimationSpeed) return doShot();
    // With the default 0.25 seconds, 0.6 of the width and length is left after 0.1.
    const float left = 1 - animationTimer / shootAnimationSpeed;
    renderer->transform().SetLocalScale(animationScale * Vec3(left, 1, left));
}

// Shooting hides the arrow, so further updates shoot nothing.
void ShootPointer::doShot() {
    if (renderer->gameObject().activeSelf()) ball->TryShoot();
}

}  // namespace Golf::World
