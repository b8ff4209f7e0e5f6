/*
 * Moves values over time from one list of tweens. Starting a tween adds an entry, and AdvanceAll
 * steps the live ones once a frame, where Advance turns elapsed time into eased progress for the
 * apply function. Moves, scalings and turns are all built on Progress, with a Channel naming the
 * Transform methods that read and write the value. Stopping just marks a tween, since callbacks
 * may do it during the walk; AdvanceAll removes it at its end.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/motion/Scheduler.h"

namespace Engine {
namespace {

struct Running {
    // Held by pointer, so that a Tween& in a caller's chain or in AdvanceAll stays valid when the
    // list grows.
    std::vector<std::unique_ptr<Tween>> tweens;
};

std::vector<std::unique_ptr<Tween>>& Tweens() {
    return PerRun<Running>().tweens;
}

// One of a transform's three vectors.
struct Channel {
    Vec3 (Transform::*get)() const;
    Transform& (Transform::*set)(Vec3);
};

constexpr Channel SCALE{&Transform::localScale, &Transform::SetLocalScale};
constexpr Channel ANGLES{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};

Channel PositionIn(Tween::Space space) {
    if (space == Tween::Space::World) return {&Transform::position, &Transform::SetPosition};
    return {&Transform::localPosition, &Transform::SetLocalPosition};
}

Tween& To(GameObject& object, Channel channel, Vec3 to, float seconds) {
    Transform& transform = object.transform();
    return Tween::Progress(object, seconds, [=, &transform, from = std::optional<Vec3>()](float t) mutable {
        // Read at the first step, which comes after the delay, and kept for the rest, so loops
        // leave from the same place each round.
        if (!from) from = (transform.*channel.get)();
        (transform.*channel.set)(t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween& From(GameObject& object, Channel channel, Vec3 from, float seconds) {
    Transform& transform = object.transform();
    // Must be read before the object is put at the starting value, or the way back would be lost.
    const Vec3 to = (transform.*channel.get)();
    (transform.*channel.set)(from);
    return Tween::Value(object, from, to, seconds, [=, &transform](Vec3 value) { (transform.*channel.set)(value); });
}

}  // namespace

Tween& Tween::Progress(GameObject& owner, float seconds, std::function<void(float)> apply) {
    Tween& tween = *Tweens().emplace_back(std::make_unique<Tween>());
    tween.owner = owner;
    tween.duration = seconds;
    tween.apply = std::move(apply);
    // AdvanceAll passes over the tween in this frame, which leaves time for the whole chain of
    // setters to take effect.
    tween.startFrame = Time::frameCount();
    return tween;
}

Tween& Tween::MoveTo(GameObject& object, Vec3 position, float seconds, Space space) {
    return To(object, PositionIn(space), position, seconds);
}

Tween& Tween::MoveFrom(GameObject& object, Vec3 position, float seconds, Space space) {
    return From(object, PositionIn(space), position, seconds);
}

Tween& Tween::ScaleTo(GameObject& object, Vec3 scale, float seconds) {
    return To(object, SCALE, scale, seconds);
}

Tween& Tween::ScaleFrom(GameObject& object, Vec3 scale, float seconds) {
    return From(object, SCALE, scale, seconds);
}

Tween& Tween::RotateTo(GameObject& object, Vec3 degrees, float seconds) {
    return To(object, ANGLES, degrees, seconds);
}

void Tween::PutOnPath(GameObject& object, std::span<const Vec3> path, float t) {
    // Sets the world position once and starts no tween.
    object.transform().SetPosition(PointOnPath(path, t));
}

void Tween::StopByName(std::string_view name) {
    for (const auto& tween : Tweens()) {
        if (tween->name == name) tween->isOver = true;
    }
}

void Tween::Stop(const GameObject& owner, std::string_view name) {
    for (const auto& tween : Tweens()) {
        if (tween->Matches(owner, name)) tween->isOver = true;
    }
}

bool Tween::IsRunning(const GameObject& owner, std::string_view name) {
    return std::any_of(Tweens().begin(), Tweens().end(),
                       [&](const auto& tween) { return tween->Matches(owner, name); });
}

bool Tween::Matches(const GameObject& object, std::string_view tweenName) const {
    // A stopped tween no longer matches, so IsRunning is false right after Stop although the entry
    // is still listed.
    return !isOver && owner == &object && (tweenName.empty() || tweenName == name);
}

Tween& Tween::Named(std::string tweenName) {
    name = std::move(tweenName);
    return *this;
}

Tween& Tween::Eased(Ease curve) {
    ease = curve;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    // Time past the end of the delay counts as movement: from -0.05, a step of 0.1 leaves the
    // tween 0.05 s under way.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::Looping(Loop kind) {
    loop = kind;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < 0) return;

    // A duration of zero or less ends at the first step, which also keeps it out of the division
    // below.
    const bool hasEnded = duration <= 0 || (loop == Loop::Once && elapsed >= duration - WAIT_ROUNDING);
    double t = hasEnded ? 1 : elapsed / duration;
    // Keeps the fraction of the round: 2.25 becomes 0.25.
    if (loop == Loop::Repeat) t = std::fmod(t, 1);
    // Folds two rounds into there and back: 0.5 stays 0.5, and 1.5 becomes 0.5 on the way back. As
    // easing comes afterwards, the way back retraces the same curve.
    if (loop == Loop::PingPong) t = 1 - std::abs(std::fmod(t, 2) - 1);
    apply(Evaluate(ease, static_cast<float>(t)));
    // The owner is tested again before each callback, as the one before may have destroyed it.
    if (onUpdate && owner) onUpdate();

    // A tween stopped by its own step or update callback does not complete.
    if (!hasEnded || isOver) return;
    // Set first, so that within the completion callback this tween no longer counts as running.
    isOver = true;
    if (onComplete && owner) onComplete();
}

void Tween::AdvanceAll(float seconds) {
    auto& tweens = Tweens();
    // Tweens started by callbacks join the end of the list and are reached here, but their start
    // frame holds them back until the next frame.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        Tween& tween = *tweens[i];
        if (tween.isOver || !tween.owner || tween.startFrame == Time::frameCount()) continue;
        // While the owner is inactive no time is added, so the tween later goes on from where it
        // was.
        if (tween.owner->activeInHierarchy()) Log::Guarded([&] { tween.Advance(seconds); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->isOver || !tween->owner; });
}

}  // namespace Engine
