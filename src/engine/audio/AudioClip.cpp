/*
 * Reads a clip's bytes on first use and opens a decoder on them just to measure the length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace Engine {

const AudioClip::Content& AudioClip::content() const {
    if (loaded) return *loaded;
    // Stored before decoding, so a file that fails is logged once and stays at 0 seconds.
    loaded = std::make_unique<Content>(Content{Files::Read(file).value_or("")});
    if (const VorbisDecoder decoder(loaded->bytes); decoder.isValid()) {
        loaded->seconds = static_cast<float>(decoder.frameCount()) / static_cast<float>(decoder.sampleRate());
    } else {
        Log::Write(Log::Level::Fault, fmt::format("Can't read the clip {}", file.filename().string()));
    }
    return *loaded;
}

}  // namespace Engine
