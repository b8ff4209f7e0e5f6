/*
 * Plays the opening of a gift as a chain in which each step starts the next: GiftCollision starts
 * the rise, then come the shake and the lid, and the window opens while the lid still moves.
 * GiftClaim ends the show and hides the box. One flag, shared by the gifts, is up from the first
 * step to the claim, and isShowing remembers whether this box raised it.
 */
#include "course/items/pickups/Gift.h"

#include "course/hud/IQuestHud.h"
#include "course/level/LevelController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/events/EventsController.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {
namespace {

// Of the rise, and of the lid's flight. Each frame covers a share of the way that is left.
constexpr float DURATION = 1;
// At 0.1 the box has covered 10% of its way after one frame, 19% after two and about 65% after
// ten, so it slows down as it nears the end.
constexpr float RISE_SHARE = 0.1f;
constexpr float LID_SHARE = 0.3f;
constexpr float RISE_HEIGHT = 4;
constexpr float GROWTH = 5;
constexpr float LID_HEIGHT = 1;

constexpr float SHAKE_TIME = 0.3f;
constexpr float SHAKE_PERIOD = 0.005f;
constexpr float SHAKE_SIZE = 0.01f;
// Seconds of the lid's flight before the window covers it.
constexpr float WINDOW_DELAY = 0.25f;

struct GiftShow {
    bool isOpening = false;
};

}  // namespace

bool& Gift::IsOpening() {
    return PerRun<GiftShow>().isOpening;
}

void Gift::OnEnable() {
    EventsController::AddListener(EventsType::GiftCollision, this, &Gift::UpAndScaleBox);
    EventsController::AddListener(EventsType::GiftClaim, this, &Gift::GiftClaim);
}

void Gift::OnDisable() {
    EventsController::RemoveListener(EventsType::GiftCollision, this, &Gift::UpAndScaleBox);
    EventsController::RemoveListener(EventsType::GiftClaim, this, &Gift::GiftClaim);
    // Also when the level is left in mid-show: every later level would wait for that claim before it could be lost.
    if (std::exchange(isShowing, false)) IsOpening() = false;
}

void Gift::UpAndScaleBox() {
    IsOpening() = isShowing = true;
    StartCoroutine(RiseAndGrow());
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::pickUpGift);
}

Routine Gift::RiseAndGrow() {
    // Both ends are fixed before the loop, because each frame changes the scale and the position
    // from which they are worked out.
    const Vec3 endScale = transform().localScale() * GROWTH;
    const Vec3 endPosition = transform().position() + Axis::UP * RISE_HEIGHT;
    for (float timer = 0; timer < DURATION; timer += Time::deltaTime()) {
        transform().SetPosition(Lerp(transform().position(), endPosition, RISE_SHARE));
        transform().SetLocalScale(Lerp(transform().localScale(), endScale, RISE_SHARE));
        co_await NextFrame();
    }
    ShakeIt();
}

void Gift::ShakeIt() {
    // Noted after the rise and before the first jolt: the jolts add up, and StopShaking needs the
    // exact place to return to.
    initialPosition = obj->transform().position();
    InvokeRepeating("StartShaking", 0, SHAKE_PERIOD, [this] { StartShaking(); });
    Invoke("StopShaking", SHAKE_TIME, [this] { StopShaking(); });
}

void Gift::StartShaking() {
    const auto jolt = [] { return Random::Cosmetic().Range(-SHAKE_SIZE, SHAKE_SIZE); };
    // Each jolt starts from where the last one left the object, sideways only, so its height stays
    // as it was.
    obj->transform().SetPosition(obj->transform().position() + Vec3{jolt(), 0, jolt()});
}

void Gift::StopShaking() {
    // Ends the repeated StartShaking, which would otherwise go on moving the object after it was
    // put back.
    CancelInvoke();
    obj->transform().SetPosition(initialPosition);
    StartCoroutine(OpenLid());
}

Routine Gift::OpenLid() {
    for (GameObject* effect : {light.get(), sparkle.get(), particle.get()}) effect->SetActive(true);
    const Vec3 end = Lid->transform().position() + Axis::UP * LID_HEIGHT;
    bool isWindowOpen = false;
    for (float timer = 0; timer < DURATION;) {
        timer += Time::deltaTime();
        // The exchange lets this run once: the first frame past 0.25 seconds finds false, and each
        // later one finds true.
        if (timer > WINDOW_DELAY && !std::exchange(isWindowOpen, true)) {
            LevelController::instance().ui().OpenGiftWindow();
            EventsController::Broadcast(EventsType::SetGift, giftInside);
        }
        Lid->transform().SetPosition(Lerp(Lid->transform().position(), end, LID_SHARE));
        co_await NextFrame();
    }
}

void Gift::GiftClaim() {
    IsOpening() = false;
    gameObject().SetActive(false);
}

}  // namespace Golf::World
