#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace Engine {

// Reads 16-bit samples out of an Ogg Vorbis file held in memory. The bytes must outlive the decoder.
class VorbisDecoder {
public:
    explicit VorbisDecoder(std::string_view bytes);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // False when the bytes are not Ogg Vorbis; nothing else may be called then.
    bool isValid() const { return file != nullptr; }
    int channels() const;  // 1 or 2: more are mixed down
    int sampleRate() const;
    int frameCount() const;

    // Fills the span with interleaved samples and returns the part filled, which is shorter at the end of the file.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    stb_vorbis* file;
};

}  // namespace Engine
