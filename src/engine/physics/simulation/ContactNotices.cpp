/*
 * Compares a ball's touches with those of the step before and tells the components on both sides
 * what ended, began or goes on. Exits go out first, then each current touch gets its enter and
 * stay. Listeners run in between and may change anything, so the colliders and the forgotten flag
 * are checked again before each notice.
 */
#include "engine/physics/simulation/ContactNotices.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace Engine {
namespace {

struct Notice {
    void (Component::*onTrigger)(Collider&);
    void (Component::*onCollision)(const Collision&);
};

constexpr Notice ENTER{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Notice STAY{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Notice EXIT{&Component::OnTriggerExit, &Component::OnCollisionExit};

// By index, because a listener may add or destroy components.
void Tell(const GameObject& object, const Notice& notice, bool isTrigger, const Collision& collision) {
    for (size_t i = 0; object.IsAlive() && i < object.components().size() && collision.collider; ++i) {
        Component& listener = *object.components()[i];
        if (!listener.isActiveAndEnabled()) continue;
        Log::Guarded([&] {
            if (isTrigger)
                (listener.*notice.onTrigger)(*collision.collider);
            else
                (listener.*notice.onCollision)(collision);
        });
    }
}

void TellBoth(Collider& ball, const Notice& notice, const BallTouch& touch) {
    const Collision& met = touch.collision;
    if (met.collider) Tell(ball.gameObject(), notice, touch.isTrigger, met);
    // Tested again, since a listener on the ball's side may have destroyed the collider.
    if (met.collider)
        Tell(met.collider->gameObject(), notice, touch.isTrigger, {ball, met.point, -met.normal, met.closingSpeed});
}

bool IsAmong(const std::vector<BallTouch>& touches, const BallTouch& touch) {
    // A collider that turns from solid to trigger counts as another touch: it exits as the one and
    // enters as the other.
    return std::ranges::any_of(
        touches, [&](const BallTouch& other) { return other.id == touch.id && other.isTrigger == touch.isTrigger; });
}

}  // namespace

void ContactNotices::Send(Collider& ball, const std::vector<BallTouch>& touches) {
    previous.swap(current);
    // Resetting the flag here lets a Forget from a listener below stop the rest of this call and
    // also clear the list at the next.
    if (std::exchange(isForgotten, false)) previous.clear();
    current = touches;

    for (const BallTouch& touch : previous)
        if (!isForgotten && !IsAmong(current, touch)) TellBoth(ball, EXIT, touch);

    for (const BallTouch& touch : current) {
        const Handle<Collider>& other = touch.collision.collider;
        const auto isStillOn = [&] { return !isForgotten && other && other->isActiveAndEnabled(); };
        if (isStillOn() && !IsAmong(previous, touch)) TellBoth(ball, ENTER, touch);
        if (isStillOn()) TellBoth(ball, STAY, touch);
    }
}

void ContactNotices::Forget() {
    // Only a flag, since a listener may call this while Send is still walking both lists.
    isForgotten = true;
}

}  // namespace Engine
