/*
 * Decodes PNG or JPEG bytes into premultiplied RGBA, and derives smaller or bordered pictures from
 * it. Decode, Halved and Padded each size a fresh Picture, whose bytes start at zero, then fill it
 * and return it; Halved and Padded leave their source unchanged.
 */
#include "engine/draw2d/Picture.h"

#include <algorithm>
#include <memory>
#include <span>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 4096  // a downloaded file may claim any size
#include <stb/stb_image.h>

namespace Engine {

Picture::Picture(int width, int height) : width(width), height(height), pixels(width * height * CHANNELS) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    Picture picture(width, height);
    const std::span<std::uint8_t> pixels = picture.pixels;
    std::copy_n(decoded.get(), pixels.size(), pixels.data());
    for (std::size_t i = 0; i < pixels.size(); i += CHANNELS) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == UINT8_MAX) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
        // itself stays as it is.
        for (int c = 0; c < 3; ++c) pixels[i + c] = (pixels[i + c] * alpha + 127) / 255;
    }
    return picture;
}

void Picture::SetCoverage(int x, int y, std::uint8_t coverage) {
    std::fill_n(At(x, y), CHANNELS, coverage);
}

Picture Picture::Halved() const {
    // Rounds up, so a side of 1 stays 1 and a side of 5 becomes 3.
    Picture half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, 2 * y);
        // With an odd height the last row has no partner and is averaged with itself; `right` does
        // the same for the last column.
        const std::uint8_t* lower = At(0, std::min(2 * y + 1, height - 1));
        std::uint8_t* result = half.At(0, y);
        for (int x = 0, last = width - 1; x <= last; x += 2) {
            const int left = x * CHANNELS;
            const int right = std::min(x + 1, last) * CHANNELS;
            for (int c = 0; c < CHANNELS; ++c) {
                *result++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
            }
        }
    }
    return half;
}

Picture Picture::Padded(int border) const {
    Picture padded(width + 2 * border, height + 2 * border);
    // With a zero side there is no pixel for At to refer to.
    if (isEmpty()) return padded;
    for (int y = 0; y < height; ++y) std::copy_n(At(0, y), width * CHANNELS, padded.At(border, y + border));
    return padded;
}

}  // namespace Engine
