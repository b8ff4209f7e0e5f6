#include "course/camera/CameraGiftMove.h"

#include "engine/core/Time.h"
#include "foundation/events/EventsController.h"

namespace Golf::World {

namespace {

// The box's own rise and pace, which keeps it in the middle of the view.
constexpr float LIFT = 4;
constexpr float SHARE_PER_FRAME = 0.1f;

}  // namespace

void CameraGiftMove::Awake() {
    home = transform().localPosition();
}

void CameraGiftMove::OnEnable() {
    EventsController::AddListener(EventsType::GiftCollision, this, &CameraGiftMove::CameraMoveUp);
    EventsController::AddListener(EventsType::GiftClaim, this, &CameraGiftMove::CameraMoveDown);
}

void CameraGiftMove::OnDisable() {
    EventsController::RemoveListener(EventsType::GiftCollision, this, &CameraGiftMove::CameraMoveUp);
    EventsController::RemoveListener(EventsType::GiftClaim, this, &CameraGiftMove::CameraMoveDown);
}

void CameraGiftMove::CameraMoveUp() {
    MoveTo(LIFT);
}

void CameraGiftMove::CameraMoveDown() {
    MoveTo(0);
    EventsController::Broadcast(EventsType::TutorialBlurAllForPowerUp);
}

// Measured from home, so that a move that is cut short leaves no lasting offset.
void CameraGiftMove::MoveTo(float height) {
    move.Stop();
    move = StartCoroutine(Move(home + gameObject().parent()->transform().InverseTransformDirection(Axis::UP) * height));
}

Routine CameraGiftMove::Move(Vec3 end) {
    for (float timer = 0; timer < duration; timer += Time::deltaTime()) {
        transform().SetLocalPosition(Lerp(transform().localPosition(), end, SHARE_PER_FRAME));
        co_await NextFrame();
    }
    transform().SetLocalPosition(end);
}

}  // namespace Golf::World
