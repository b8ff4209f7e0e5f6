/*
 * Builds clips by chaining: each kind of track ends up in Sampled as a function of time, and
 * Sampled and Call stretch the length to the latest end they are given.
 */
#include "engine/motion/Clip.h"

#include <algorithm>

namespace Engine {
namespace {

template <class T>
std::function<void(T)> Setter(GameObject& object, Transform& (Transform::*set)(T)) {
    // The handle lets a clip outlive its object: once the object is gone, the track does nothing.
    return [target = Handle<GameObject>(object), set](T value) {
        if (target) (target->transform().*set)(value);
    };
}

}  // namespace

Clip& Clip::Float(std::function<void(float)> set, Keys<float> keys) {
    return Track(std::move(set), std::move(keys));
}

Clip& Clip::Position(GameObject& object, Keys<Vec3> keys) {
    return Track(Setter(object, &Transform::SetLocalPosition), std::move(keys));
}

Clip& Clip::Rotation(GameObject& object, Keys<Vec3> eulerKeys) {
    return Track(Setter(object, &Transform::SetLocalEulerAngles), std::move(eulerKeys));
}

Clip& Clip::Scale(GameObject& object, Keys<float> keys) {
    // SetLocalScale takes a float or a Vec3, so the type is spelled out to pick the overload.
    return Track(Setter<float>(object, &Transform::SetLocalScale), std::move(keys));
}

Clip& Clip::Stretch(GameObject& object, Keys<Vec3> scaleKeys) {
    return Track(Setter<Vec3>(object, &Transform::SetLocalScale), std::move(scaleKeys));
}

Clip& Clip::Sampled(float seconds, std::function<void(float)> sample) {
    length = std::max(length, seconds);
    tracks.push_back(std::move(sample));
    return *this;
}

Clip& Clip::Call(float time, std::function<void()> callback) {
    length = std::max(length, time);
    // Keeps the calls sorted by time, and those with equal times in the order added, as Advance
    // makes them in list order.
    const auto later = std::find_if(cues.begin(), cues.end(), [time](const Cue& cue) { return cue.time > time; });
    cues.insert(later, {time, std::move(callback)});
    return *this;
}

Clip& Clip::Looping() {
    isLooping = true;
    return *this;
}

Clip& Clip::Then(Clip following) {
    // A second Then on the same clip replaces the first, so a longer chain is nested:
    // a.Then(b.Then(c)). A looping clip never gets to it.
    next = std::make_shared<const Clip>(std::move(following));
    return *this;
}

}  // namespace Engine
