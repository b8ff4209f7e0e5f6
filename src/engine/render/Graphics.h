#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// A drawn frame, read back.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // Top row first.

    // Origin bottom left, like every screen point.
    Color At(int x, int y) const;
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

// Draws frames. Make it once a GL context is current, and end it before the context ends.
class Graphics {
public:
    Graphics();
    ~Graphics();

    // Draws the main camera's world and then the interface into the window's buffer, at the Screen's size.
    void DrawFrame();
    // Draws the present frame off screen and reads it back.
    Screenshot Capture();
    void SavePng(const std::filesystem::path& path) { Capture().SavePng(path); }

    // Of the last frame.
    int drawCalls() const;

private:
    struct Painters;
    std::unique_ptr<Painters> painters;
};

}  // namespace Engine
