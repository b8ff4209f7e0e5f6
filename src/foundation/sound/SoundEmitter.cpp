#include "foundation/sound/SoundEmitter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Golf::Services::Audio {
namespace {

constexpr float SEMITONES_PER_OCTAVE = 12;
// A fade snaps to silence and to full volume from these; it starts just above the first.
constexpr float SILENT_UP_TO = 0.05f;
constexpr float FULL_FROM = 0.95f;
constexpr float FADE_IN_START = 0.06f;

}  // namespace

void SoundEmitter::Start(const SoundDefinition& sound, float volume, std::shared_ptr<const AudioMixerGroup> group) {
    Kill();
    RandomStream& random = Random::Cosmetic();
    soundDef = &sound;
    source->clip = sound.clips[random.Range(0, static_cast<int>(sound.clips.size()))];
    source->pitch = std::exp2(random.Range(sound.pitchMin, sound.pitchMax) / SEMITONES_PER_OCTAVE);
    source->volume = volume;
    source->loop = sound.loop;
    source->outputGroup = std::move(group);
    if (sound.InterpolateType != Interpolator::CurveType::None) {
        source->volume = FADE_IN_START;
        interpolateTo.SetStartValue(FADE_IN_START, sound.InterpolateType);
        interpolateTo.SetFinalValuesAndStart(1, sound.OnStartSoundInterpolateTime);
    }
    source->Play();
}

void SoundEmitter::Stop() {
    if (!source || interpolateTo.InterpolateType() == Interpolator::CurveType::None) return Kill();
    Log::Info(" Start Value {} End Value 0", source->volume);
    interpolateTo.SetStartValue(source->volume, soundDef->InterpolateType);
    interpolateTo.SetFinalValuesAndStart(0, soundDef->OnStopSoundInterpolateTime);
}

void SoundEmitter::Kill() {
    if (source) {
        source->Stop();
        source->loop = false;
        source->volume = 1;
        source->pitch = 1;
    }
    soundDef = nullptr;
    interpolateTo.Stop();
}

void SoundEmitter::Update() {
    if (!playing()) return;
    // Also after the fade's time is up: one long frame, such as a scene load, can pass over its end.
    if (interpolateTo.InterpolateType() != Interpolator::CurveType::None) {
        const float volume = interpolateTo.GetValue();
        source->volume = volume <= SILENT_UP_TO ? 0 : (volume >= FULL_FROM ? 1 : volume);
    }
    if (source->volume == 0) Kill();
}

}  // namespace Golf::Services::Audio
