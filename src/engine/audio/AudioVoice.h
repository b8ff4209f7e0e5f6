#pragma once

#include "engine/audio/VorbisDecoder.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

class AudioClip;
class AudioDevice;

// One clip sounding on an open device, from the voice's making until its end.
class AudioVoice {
public:
    AudioVoice(AudioDevice& device, std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float gain);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Call every frame: it also keeps a streamed clip fed.
    void Update(float gain);

    // Decodes up to that many frames into a device buffer; false when the clip had none left.
    static bool Fill(unsigned buffer, VorbisDecoder& decoder, int frames, bool loop);

private:
    // About 1.5 s of music is queued, which outlasts the longest frame of a scene load.
    static constexpr int STREAM_BUFFERS = 16;
    static constexpr int STREAM_BUFFER_FRAMES = 4096;

    void Queue(unsigned buffer);
    void FeedStream();

    std::shared_ptr<const AudioClip> clip;
    bool loop;
    unsigned source = 0;
    std::optional<VorbisDecoder> stream;
    std::array<unsigned, STREAM_BUFFERS> streamBuffers{};
};

}  // namespace Engine
