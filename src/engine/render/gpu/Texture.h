#pragma once

#include <cstdint>

namespace Engine {

// A picture on the GPU, filtered linearly and clamped at its edges. Like everything in this folder it needs a
// current GL context, so owners make it when they first draw.
class Texture {
public:
    enum class Format {
        Rgba,   // Four bytes a pixel, premultiplied by alpha.
        Depth,  // Read through a `sampler2DShadow`.
    };

    // `pixels` are tightly packed rows, the first at v = 0; without them the content is undefined.
    Texture(int width, int height, Format format = Format::Rgba, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Upload(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0) const;

    int width() const { return columns; }
    int height() const { return rows; }
    uint32_t id() const { return name; }

private:
    uint32_t name = 0;
    int columns;
    int rows;
    Format format;
};

}  // namespace Engine
