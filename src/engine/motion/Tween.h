#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/motion/Ease.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// A value that moves over time. It belongs to an object: it waits while that is inactive and ends with it.
//
//     Tween::ScaleFrom(ball, Vec3(0), 0.5f).Named("ball_scale").Eased(Ease::InQuad).OnComplete([this] { Apear(); });
//
// The reference is only for such a chain; do not keep it. The first step comes with the frame after the start.
class Tween {
public:
    enum class Space { World, Local };
    enum class Loop { Once, Repeat, PingPong };

    // `apply` gets the eased progress, 0 to 1.
    static Tween& Progress(GameObject& owner, float seconds, std::function<void(float)> apply);
    template <class T, class Apply>
    static Tween& Value(GameObject& owner, T from, T to, float seconds, Apply apply) {
        return Progress(owner, seconds, [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); });
    }

    // A "to" tween leaves from wherever the object is when its delay ends. A "from" tween puts the object at the
    // given value at once and brings it back.
    static Tween& MoveTo(GameObject& object, Vec3 position, float seconds, Space space = Space::World);
    static Tween& MoveFrom(GameObject& object, Vec3 position, float seconds, Space space = Space::World);
    static Tween& ScaleTo(GameObject& object, Vec3 scale, float seconds);
    static Tween& ScaleFrom(GameObject& object, Vec3 scale, float seconds);
    // Local Euler angles, each turned the whole way: 720 is two turns.
    static Tween& RotateTo(GameObject& object, Vec3 degrees, float seconds);
    static void PutOnPath(GameObject& object, std::span<const Vec3> path, float t);

    // Stopped tweens leave the value where it is and do not complete.
    static void StopByName(std::string_view name);
    // All of the object's, or those of one name.
    static void Stop(const GameObject& owner, std::string_view name = {});
    static bool IsRunning(const GameObject& owner, std::string_view name = {});

    Tween& Named(std::string tweenName);
    Tween& Eased(Ease curve);
    Tween& Delayed(float seconds);
    // A looping tween never completes.
    Tween& Looping(Loop kind);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // For the frame loop.
    static void AdvanceAll(float seconds);

private:
    bool Matches(const GameObject& object, std::string_view tweenName) const;
    void Advance(float seconds);

    Handle<GameObject> owner;
    std::string name;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Once;
    float duration = 0;
    double elapsed = 0;  // negative during the delay
    std::int64_t startFrame = 0;
    bool isOver = false;
};

}  // namespace Engine
