/*
 * Moves each layer's clip on once a frame. While an animator is enabled, a changed parameter leads
 * to Play, which takes the clip's first pose and puts the animator on a shared list. AdvanceAll
 * walks that list, and Advance poses the tracks, makes the calls that came due and goes on to the
 * following clip. Play and OnDisable raise a layer's playCount, which is how Advance learns that a
 * callback has changed the layer under it.
 */
#include "engine/motion/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/motion/Scheduler.h"

namespace Engine {
namespace {

// Only animators with a clip under way, so that the many at rest cost nothing.
struct Playing {
    std::vector<Handle<Animator>> animators;
};

std::shared_ptr<const Clip> Share(Clip clip) {
    return std::make_shared<const Clip>(std::move(clip));
}

}  // namespace

Animator& Animator::OnBool(std::string name, Clip whenTrue, Clip whenFalse, int layer) {
    parameters[std::move(name)] = {Share(std::move(whenTrue)), Share(std::move(whenFalse)), layer};
    return *this;
}

Animator& Animator::OnTrigger(std::string name, Clip clip, int layer) {
    parameters[std::move(name)] = {.whenTrue = Share(std::move(clip)), .layer = layer, .isTrigger = true};
    return *this;
}

Animator& Animator::Unanimated(std::string name) {
    // A parameter already declared under this name keeps its clips and value, as try_emplace adds
    // only what is absent.
    parameters.try_emplace(std::move(name));
    return *this;
}

Animator& Animator::Default(Clip clip, int layer) {
    layers[layer].initial = Share(std::move(clip));
    // On an animator that is already enabled the clip starts now, unless the layer is busy.
    // Otherwise it waits for OnEnable.
    if (isActiveAndEnabled() && !IsPlaying(layer)) Play(layer, layers[layer].initial);
    return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
    Parameter& parameter = Find(name);
    // Setting the value it already has does not restart the clip. While the animator is off the
    // value is just stored, and OnEnable plays from it.
    if (std::exchange(parameter.value, value) == value || !isActiveAndEnabled()) return;
    Play(parameter.layer, value ? parameter.whenTrue : parameter.whenFalse);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = parameters.find(name);
    return found != parameters.end() && found->second.value;
}

void Animator::SetTrigger(std::string_view name) {
    Parameter& parameter = Find(name);
    parameter.isTrigger = true;
    // While the animator is off, true is a note for OnEnable, which plays the clip and clears it.
    // While it is on, the clip plays now and nothing is left to remember.
    parameter.value = !isActiveAndEnabled();
    if (isActiveAndEnabled()) Play(parameter.layer, parameter.whenTrue);
}

void Animator::ResetTrigger(std::string_view name) {
    Find(name).value = false;
}

bool Animator::IsPlaying(int layer) const {
    const auto found = layers.find(layer);
    return found != layers.end() && found->second.clip;
}

void Animator::OnEnable() {
    // From the weakest claim on a layer to the strongest.
    for (const auto& [name, parameter] : parameters) {
        if (parameter.whenFalse && !parameter.value) Pose(*parameter.whenFalse, parameter.whenFalse->length);
    }
    for (const auto& [index, layer] : layers) Play(index, layer.initial);
    // Parameters come in name order, so of two true bools on one layer the later name is left
    // playing.
    for (auto& [name, parameter] : parameters) {
        if (parameter.value) Play(parameter.layer, parameter.whenTrue);
        if (parameter.isTrigger) parameter.value = false;
    }
}

void Animator::OnDisable() {
    for (auto& [index, layer] : layers) {
        layer.clip = nullptr;
        // Stops an Advance that is in the middle of this layer's calls. The default clip stays for
        // the next OnEnable.
        ++layer.playCount;
    }
}

Animator::Parameter& Animator::Find(std::string_view name) {
    if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
    Log::Write(Log::Level::Fault, fmt::format("No animation for the parameter {} of {}", name, gameObject().name));
    // Adding the missing entry means that the fault is logged once per name and animator, not at
    // each call.
    return parameters[std::string(name)];
}

void Animator::Play(int index, ClipPtr clip) {
    // A parameter with no clip for its new value leaves the layer's current clip running.
    if (!clip) return;
    Layer& layer = layers[index];
    layer = {layer.initial, clip, 0, false, layer.playCount + 1};
    if (!std::exchange(isListed, true)) PerRun<Playing>().animators.emplace_back(this);
    Pose(*clip, 0);
}

void Animator::Pose(const Clip& clip, float time) {
    for (const auto& track : clip.tracks) track(time);
}

void Animator::Advance(Layer& layer, float seconds) {
    // Keeps the clip alive when a callback starts another one and the layer lets go of it.
    const ClipPtr clip = layer.clip;
    const int playCount = layer.playCount;
    // The first step opens at -1, so that a call at time 0 is made too. Later steps take calls
    // after the time last reached, so none is made twice in a round.
    const float before = std::exchange(layer.hasBegun, true) ? layer.time : -1;
    const float reached = layer.time + seconds * speed;
    const bool hasEnded = reached >= clip->length - WAIT_ROUNDING;
    const float now = hasEnded ? clip->length : reached;
    layer.time = now;

    Pose(*clip, now);
    for (const Clip::Cue& cue : clip->cues) {
        if (layer.playCount != playCount) return;
        if (cue.time > before && cue.time <= now) Log::Guarded(cue.callback);
    }
    if (!hasEnded || layer.playCount != playCount) return;

    layer.clip = clip->isLooping ? clip : clip->next;
    // The overrun passes to what follows: a clip of 1 s that reaches 1.05 starts the next at 0.05.
    // One step handles one end, so a loop far behind catches up a round per frame.
    layer.time = std::max(reached - clip->length, 0.0f);
    layer.hasBegun = false;
}

void Animator::AdvanceAll(float seconds) {
    auto& animators = PerRun<Playing>().animators;
    // Callbacks may list more animators. The fixed count leaves those for the next frame, and an
    // index survives the growth of the vector.
    const std::size_t count = animators.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (!animator || (animator->keepsLookTime && Time::isLookHeld())) continue;
        for (auto& entry : animator->layers) {
            if (entry.second.clip) Log::Guarded([&] { animator->Advance(entry.second, seconds); });
        }
    }
    std::erase_if(animators, [](Animator* animator) {
        if (!animator) return true;
        const auto& layers = animator->layers;
        // The flag must change together with the removal: Play relies on it to list an animator
        // once, and to list it again after a rest.
        animator->isListed = std::any_of(layers.begin(), layers.end(), [](const auto& e) { return !!e.second.clip; });
        return !animator->isListed;
    });
}

}  // namespace Engine
