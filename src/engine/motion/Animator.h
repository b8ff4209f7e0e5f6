#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/motion/Clip.h"

namespace Engine {

// Plays clips chosen by named parameters. Each layer plays one clip at a time, so parameters that must not
// interrupt each other go on different layers. A clip's first pose is taken at once; its calls come with the frames.
//
// Whenever the animator is enabled, each layer starts afresh: with the clip of a bool that is true, else with its
// default clip, else at the end pose of a false bool's clip.
class Animator final : public Component {
public:
    Animator& OnBool(std::string name, Clip whenTrue, Clip whenFalse, int layer = 0);
    Animator& OnTrigger(std::string name, Clip clip, int layer = 0);
    Animator& Default(Clip clip, int layer = 0);
    // Declares a parameter that is only remembered. To set one that was never declared is a fault.
    Animator& Unanimated(std::string name);
    // For what moves only for the eye: it then keeps the look's clock, and stands still while that is held.
    Animator& KeepLookTime() {
        keepsLookTime = true;
        return *this;
    }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Set while the animator is off, a trigger plays when it is next enabled.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsPlaying(int layer = 0) const;

    float speed = 1;

    void OnEnable() override;
    void OnDisable() override;

    // For the frame loop.
    static void AdvanceAll(float seconds);

private:
    using ClipPtr = std::shared_ptr<const Clip>;

    struct Parameter {
        ClipPtr whenTrue;
        ClipPtr whenFalse;
        int layer = 0;
        bool value = false;
        bool isTrigger = false;
    };
    struct Layer {
        ClipPtr initial;
        ClipPtr clip;
        float time = 0;
        bool hasBegun = false;
        int playCount = 0;  // tells that a call has started another clip
    };

    Parameter& Find(std::string_view name);
    void Play(int layer, ClipPtr clip);
    void Advance(Layer& layer, float seconds);
    static void Pose(const Clip& clip, float time);

    std::map<std::string, Parameter, std::less<>> parameters;
    std::map<int, Layer> layers;
    bool isListed = false;
    bool keepsLookTime = false;
};

}  // namespace Engine
