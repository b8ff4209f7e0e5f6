#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// Pixels in main memory: RGBA, 8 bits each, alpha premultiplied, top row first.
struct Picture {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Picture() = default;
    Picture(int width, int height);  // transparent

    // From the bytes of a PNG or JPEG file; none when they are neither, or the picture is unreasonably large.
    static std::optional<Picture> Decode(std::string_view bytes);

    bool isEmpty() const { return pixels.empty(); }
    std::uint8_t* At(int x, int y) { return &pixels[(y * width + x) * CHANNELS]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * CHANNELS]; }
    // Makes the pixel white with that opacity, ready to be tinted.
    void SetCoverage(int x, int y, std::uint8_t coverage);

    Picture Halved() const;
    // With a transparent border, so that filtering never reaches a neighbour in an atlas.
    Picture Padded(int border) const;
};

}  // namespace Engine
