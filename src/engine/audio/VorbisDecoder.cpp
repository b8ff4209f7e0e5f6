/*
 * Wraps an stb_vorbis handle that is null when the bytes could not be opened, which is what
 * isValid tells.
 */
#include "engine/audio/VorbisDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace Engine {

VorbisDecoder::VorbisDecoder(std::string_view bytes)
    : file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  nullptr, nullptr)) {}

VorbisDecoder::~VorbisDecoder() {
    // Accepts the null handle of a failed opening.
    stb_vorbis_close(file);
}

int VorbisDecoder::channels() const {
    return std::min(stb_vorbis_get_info(file).channels, 2);
}

int VorbisDecoder::sampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(file).sample_rate);
}

int VorbisDecoder::frameCount() const {
    return static_cast<int>(stb_vorbis_stream_length_in_samples(file));
}

std::span<std::int16_t> VorbisDecoder::Read(std::span<std::int16_t> samples) {
    // The call takes its room in single samples but returns frames: 8192 stereo samples give up to
    // 4096 frames, hence the multiplication below.
    const int frames =
        stb_vorbis_get_samples_short_interleaved(file, channels(), samples.data(), static_cast<int>(samples.size()));
    return samples.first(frames * channels());
}

void VorbisDecoder::Rewind() {
    stb_vorbis_seek_start(file);
}

}  // namespace Engine
