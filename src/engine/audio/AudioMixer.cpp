/*
 * Keeps each group's level in decibels and turns it into a factor along the chain of parents. A
 * parameter is resolved by cutting off the prefix and looking up the rest as a group name; an
 * unknown one yields false or an empty optional.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Group = std::shared_ptr<AudioMixerGroup>;

Group Named(const std::vector<Group>& groups, std::string_view name) {
    const auto found = std::ranges::find(groups, name, &AudioMixerGroup::name);
    return found == groups.end() ? nullptr : *found;
}

Group ExposedAs(const std::vector<Group>& groups, std::string_view parameter) {
    constexpr auto prefix = AudioMixer::VOLUME_PREFIX;
    return parameter.starts_with(prefix) ? Named(groups, parameter.substr(prefix.size())) : nullptr;
}

}  // namespace

// With -20 dB here and -20 dB on the parent, the result is 0.1 * 0.1 = 0.01. At the silence level
// or below, the factor is exactly 0.
float AudioMixerGroup::gain() const {
    const float own = decibels <= AudioMixer::SILENCE_DECIBELS ? 0 : std::pow(10.f, decibels / 20);
    return parent ? own * parent->gain() : own;
}

AudioMixer::AudioMixer(std::string masterName, const std::vector<std::string>& groupNames) {
    // A copy of the pointer, not a reference, because push_back may move the vector's elements.
    const Group master = groups.emplace_back(std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(masterName)}));
    for (const std::string& name : groupNames)
        groups.push_back(std::make_shared<AudioMixerGroup>(AudioMixerGroup{name, master}));
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    return Named(groups, name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Group group = ExposedAs(groups, parameter);
    // FindGroup hands out this same object, so its holders get the new level at their next gain().
    if (group) group->decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Group group = ExposedAs(groups, parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

}  // namespace Engine
