#pragma once

#include <cstdint>

namespace Engine {

// A picture on the GPU, filtered linearly and clamped at its edges. Like everything in this folder it needs a
// current GL context, so owners make it when they first draw.
class Texture {
public:
    enum class Format {
        Rgba,   // Four bytes a pixel, premultiplied by alpha.
        Red,    // One byte a pixel, read as `.r`.
        Depth,  // Read through a `sampler2DShadow`.
    };

    // `pixels` are tightly packed rows, the first at v = 0; without them the content is undefined.
    Texture(int width, int height, Format format = Format::Rgba, const void* pixels = nullptr);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Upload(int x, int y, int width, int height, const void* pixels);
    // Rebuilds the smaller copies from the present content, and samples the nearest of them from now on.
    void GenerateMipmaps();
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
