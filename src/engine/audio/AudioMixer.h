#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A bus of the mixer. Its level is exposed as the parameter "volume" followed by its name.
struct AudioMixerGroup {
    std::string name;
    std::shared_ptr<const AudioMixerGroup> parent;
    float decibels = 0;

    // The factor that this group and those above it apply to a sound.
    float gain() const;
};

// Named groups under one master group.
class AudioMixer {
public:
    static constexpr float SILENCE_DECIBELS = -80;
    static constexpr std::string_view VOLUME_PREFIX = "volume";

    AudioMixer(std::string masterName, const std::vector<std::string>& groupNames);

    std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view name) const;
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
};

}  // namespace Engine
