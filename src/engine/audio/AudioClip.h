#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// An Ogg Vorbis file, read when it is first played. A missing or damaged file is a silent clip of no length.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& path() const { return file; }
    float length() const { return content().seconds; }  // at pitch 1
    const std::string& bytes() const { return content().bytes; }

    // Long clips (music) are decoded while they play; short ones once, whole.
    bool isStreamed() const { return length() > STREAM_ABOVE_SECONDS; }

private:
    static constexpr float STREAM_ABOVE_SECONDS = 5;

    struct Content {
        std::string bytes;
        float seconds = 0;
    };
    const Content& content() const;

    std::filesystem::path file;
    mutable std::unique_ptr<Content> loaded;
};

}  // namespace Engine
