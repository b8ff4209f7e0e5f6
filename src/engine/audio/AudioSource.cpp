#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    endTime = loop ? std::numeric_limits<double>::infinity() : Time::realtimeSinceStartup() + clip->length() / pitch;
    if (AudioDevice& device = AudioDevice::current(); clip->length() > 0 && device.EnsureOpen()) {
        voice = std::make_unique<AudioVoice>(device, clip, loop, pitch, Gain());
    }
}

void AudioSource::Stop() {
    endTime = 0;
    voice.reset();
}

bool AudioSource::isPlaying() const {
    return Time::realtimeSinceStartup() < endTime;
}

// The voice outlasts the clip's time: the device runs a little behind, and the tail must not be cut.
void AudioSource::LateUpdate() {
    if (voice) voice->Update(Gain());
}

float AudioSource::Gain() const {
    return outputGroup ? volume * outputGroup->gain() : volume;
}

}  // namespace Engine
