#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioVoice;

// Plays one clip at a time, equally loud everywhere. Whether it still plays is told by the run's clock and never
// by the device, so that a run is the same with and without sound.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    // Read by Play.
    std::shared_ptr<const AudioClip> clip;
    float pitch = 1;  // a factor of the speed
    bool loop = false;

    // Followed while the clip plays.
    float volume = 1;
    std::shared_ptr<const AudioMixerGroup> outputGroup;

    void Play();
    void Stop();
    bool isPlaying() const;

    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    float Gain() const;

    double endTime = 0;  // unscaled seconds since start-up
    std::unique_ptr<AudioVoice> voice;
};

}  // namespace Engine
