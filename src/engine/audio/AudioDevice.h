#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

// Where the run's sound goes. Without an output the game is silent, and its sounds still last their clips' time.
class AudioDevice {
public:
    enum class Output {
        None,
        Speakers,
        Loopback,  // mixed on request by Render, so that a test can listen
    };
    static constexpr int LOOPBACK_RATE = 44100;

    static AudioDevice& current();

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Call before the first sound. That sound opens the output, which keeps the slow opening out of the first frame.
    void Select(Output chosen) { output = chosen; }
    bool EnsureOpen();

    // The next stretch of the loopback mix, as interleaved stereo samples in -1..1.
    std::vector<float> Render(float seconds);

    // The device's buffer holding the whole clip, decoded at the first request.
    unsigned BufferOf(const AudioClip& clip);

private:
    struct Connection;

    void Open();

    Output output = Output::None;
    std::unique_ptr<Connection> connection;
    std::map<std::filesystem::path, unsigned> buffers;
};

}  // namespace Engine
