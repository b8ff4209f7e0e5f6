#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gpu/Texture.h"

namespace Engine {

// Something to draw into.
class RenderTarget {
public:
    // The window's own buffer.
    static RenderTarget Window(int width, int height);
    // Draws into the colours or the depths of `texture`, which must outlive the target.
    static RenderTarget Colors(const Texture& texture);
    static RenderTarget Depths(const Texture& texture);
    // The colours of `texture`, with a depth buffer of the target's own.
    static RenderTarget ColorsWithDepth(const Texture& texture);
    // Colour and depth with several samples a pixel, for smooth edges; read it with CopyColorsTo.
    static RenderTarget Multisampled(int width, int height);

    ~RenderTarget();
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;

    // Drawing goes here from now on, over the whole area.
    void Bind() const;
    // Binds, and clears to transparent and farthest.
    void Clear() const;
    void CopyColorsTo(const RenderTarget& other) const;
    void CopyDepthsTo(const RenderTarget& other, int x, int y, int width, int height) const;
    // RGBA, bottom row first.
    std::vector<uint8_t> ReadPixels() const;

    int width() const { return columns; }
    int height() const { return rows; }

private:
    RenderTarget(int width, int height) : columns(width), rows(height) {}
    static RenderTarget Offscreen(int width, int height);
    void Copy(const RenderTarget& other, int x, int y, int width, int height, uint32_t what) const;

    uint32_t framebuffer = 0;
    std::vector<uint32_t> renderbuffers;
    int columns;
    int rows;
};

}  // namespace Engine
