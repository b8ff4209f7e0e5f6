/*
 * Opens the OpenAL output on demand and keeps one decoded buffer per clip path. Callers go through
 * EnsureOpen before they use the device; BufferOf then serves the voices, and Render pulls the mix
 * when the output is the loopback.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

constexpr int STEREO = 2;
// Pairs of attribute and value, ended by 0. Render relies on them: its vector holds floats, two
// per frame.
constexpr ALCint LOOPBACK_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::LOOPBACK_RATE,
                                      0};

}  // namespace

struct AudioDevice::Connection {
    explicit Connection(bool isLoopback)
        : device(isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr)),
          context(device ? alcCreateContext(device, isLoopback ? LOOPBACK_FORMAT : nullptr) : nullptr) {
        alcMakeContextCurrent(context);
    }
    ~Connection() {
        // The order matters: a context is released before it is destroyed, and the device closes
        // only after its context is gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // Must stay declared before context, whose initializer reads it.
    ALCdevice* const device;
    ALCcontext* const context;
};

AudioDevice& AudioDevice::current() {
    return PerRun<AudioDevice>();
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // Runs before the members are destroyed, so the connection is still open for these calls.
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

bool AudioDevice::EnsureOpen() {
    if (!connection && output != Output::None) Open();
    return connection != nullptr;
}

void AudioDevice::Open() {
    connection = std::make_unique<Connection>(output == Output::Loopback);
    if (connection->context) return;
    Log::Warning("[Audio] No sound device: the game stays silent");
    connection.reset();
    // Keeps EnsureOpen from trying the missing device again at each sound.
    output = Output::None;
}

std::vector<float> AudioDevice::Render(float seconds) {
    const int frames = static_cast<int>(seconds * LOOPBACK_RATE);
    // Half a second makes 22050 frames, so 44100 floats. They start at zero, which is what a
    // caller gets without an open loopback.
    std::vector<float> samples(frames * STEREO);
    if (output == Output::Loopback && EnsureOpen()) alcRenderSamplesSOFT(connection->device, samples.data(), frames);
    return samples;
}

// Needs an open device and a readable clip; AudioSource checks both before it makes a voice.
unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    auto [entry, isNew] = buffers.try_emplace(clip.path());
    if (isNew) {
        alGenBuffers(1, &entry->second);
        VorbisDecoder decoder(clip.bytes());
        AudioVoice::Fill(entry->second, decoder, decoder.frameCount(), false);
    }
    return entry->second;
}

}  // namespace Engine
