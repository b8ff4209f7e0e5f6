#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// A value at a time in seconds; `ease` shapes the way from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;
};

// A short keyframed animation for an Animator. It lasts until its last key or call.
//
//     Clip().Scale(card, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}).Call(0.3f, [&window] { window.OnOpen(); })
class Clip {
public:
    template <class T>
    using Keys = std::vector<Key<T>>;

    // Drives anything: an alpha, a colour, an anchored position. Before its first key and after its last a track
    // holds that key's value.
    template <class T>
    Clip& Track(std::function<void(T)> set, Keys<T> keys) {
        const float end = keys.back().time;
        return Sampled(end, [set = std::move(set), keys = std::move(keys)](float time) { set(Sample(keys, time)); });
    }
    Clip& Float(std::function<void(float)> set, Keys<float> keys);
    // These four drive the object's local placement.
    Clip& Position(GameObject& object, Keys<Vec3> keys);
    Clip& Rotation(GameObject& object, Keys<Vec3> eulerKeys);
    Clip& Scale(GameObject& object, Keys<float> keys);
    Clip& Stretch(GameObject& object, Keys<Vec3> scaleKeys);
    // A track given as a function of the clip's time.
    Clip& Sampled(float seconds, std::function<void(float)> sample);

    // An animation event: called when the clip passes that time, once a round.
    Clip& Call(float time, std::function<void()> callback);
    Clip& Looping();
    // What plays when this clip has ended.
    Clip& Then(Clip next);

private:
    friend class Animator;

    template <class T>
    static T Sample(const Keys<T>& keys, float time) {
        if (time < keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key<T>&from = keys[i - 1], &to = keys[i];
            if (time >= to.time) continue;
            return Lerp(from.value, to.value, Evaluate(to.ease, InverseLerp(from.time, to.time, time)));
        }
        return keys.back().value;
    }

    struct Cue {
        float time;
        std::function<void()> callback;
    };

    std::vector<std::function<void(float)>> tracks;
    std::vector<Cue> cues;
    std::shared_ptr<const Clip> next;
    float length = 0;
    bool isLooping = false;
};

}  // namespace Engine
