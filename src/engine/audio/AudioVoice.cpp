/*
 * Plays one clip through one OpenAL source. A short clip uses the device's shared buffer, while a
 * long one is decoded piece by piece into the voice's own buffers, which Update refills as they
 * are played. Fill does the decoding for both ways.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>

#include <vector>

namespace Engine {
namespace {

int Query(unsigned source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

AudioVoice::AudioVoice(AudioDevice& device, std::shared_ptr<const AudioClip> played, bool loop, float pitch, float gain)
    : clip(std::move(played)), loop(loop) {
    alGenSources(1, &source);
    if (clip->isStreamed()) {
        stream.emplace(clip->bytes());
        alGenBuffers(STREAM_BUFFERS, streamBuffers.data());
        for (const unsigned buffer : streamBuffers) Queue(buffer);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(*clip)));
        alSourcei(source, AL_LOOPING, loop);
    }
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, gain);
    alSourcePlay(source);
}

AudioVoice::~AudioVoice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(STREAM_BUFFERS, streamBuffers.data());
}

void AudioVoice::Update(float gain) {
    alSourcef(source, AL_GAIN, gain);
    if (stream) FeedStream();
}

bool AudioVoice::Fill(unsigned buffer, VorbisDecoder& decoder, int frames, bool loop) {
    std::vector<std::int16_t> samples(frames * decoder.channels());
    std::size_t count = decoder.Read(samples).size();
    // Joins the clip's end to its beginning inside one buffer, so a streamed loop has no gap. If
    // 3000 of 8192 samples were left, the other 5192 come from the start.
    if (loop && count < samples.size()) {
        decoder.Rewind();
        count += decoder.Read(std::span(samples).subspan(count)).size();
    }
    if (count == 0) return false;
    alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), decoder.sampleRate());
    return true;
}

void AudioVoice::Queue(unsigned buffer) {
    // A buffer that got no samples stays out, so the queue of an unlooped clip runs empty at its
    // end.
    if (Fill(buffer, *stream, STREAM_BUFFER_FRAMES, loop)) alSourceQueueBuffers(source, 1, &buffer);
}

void AudioVoice::FeedStream() {
    // Read first: a source that runs dry during the refill would replay the buffers still queued.
    const bool ranDry = Query(source, AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer);
    }
    // Playback resumes only if the refill queued something; after the clip's end the source stays
    // stopped.
    if (ranDry && Query(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

}  // namespace Engine
