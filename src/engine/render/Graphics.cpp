/*
 * Draws a frame into the window or into a texture through the same path, so a capture runs the
 * same steps as the screen. The world goes first, then its labels, then the interface; the flat
 * painter has to be open for the last two. Capture then puts the rows it read back in top-first
 * order and makes them opaque.
 */
#include "engine/render/Graphics.h"

#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/draw2d/Painter.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/Sky.h"
#include "engine/render/pipeline/WorldPainter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

}  // namespace

Color Screenshot::At(int x, int y) const {
    // Rows are stored top first while y counts from the bottom: in a picture 10 high, y = 0 reads
    // row 9.
    const uint8_t* pixel = &rgba.at(((height - 1 - y) * width + x) * CHANNELS);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

struct Graphics::Painters {
    WorldPainter world;
    Painter flat;
    DrawList list;

    void Draw(const RenderTarget& target) {
        // Starts the count afresh, so drawCalls() covers one frame; a capture counts as a frame
        // too.
        Gpu::drawCalls() = 0;
        WorldPainter::current() = &world;
        flat.Begin(target);
        DrawWorld(target);
        PaintLabels();
        UiSystem::Paint(flat);
        flat.End();
        WorldPainter::current() = nullptr;
    }

    void DrawWorld(const RenderTarget& target) {
        const Camera* camera = Camera::main();
        // The list begins even without a camera, because PaintLabels reads its labels either way.
        list.Begin(camera ? camera->view() : View{});
        // Leaves the flat painter open, as the full path does, for the interface that follows.
        if (!camera) return target.Clear();
        for (Renderer* renderer : Renderer::showing()) renderer->Submit(list);
        PaintSky(flat, list.view(), Environment::current());
        // The sky goes down first, and the world's picture over it.
        flat.End();
        world.DrawOver(target, list, Environment::current());
        flat.Begin(target);
    }

    void PaintLabels() {
        // Glyphs are cut at one size and scaled, or a zooming camera would fill the atlas with them.
        constexpr float GLYPH_SIZE = 44;
        const Painter::State plain = flat.state;
        for (const DrawList::Label& label : list.labels) {
            // A label of size 22 is laid out at 44 and drawn at a scale of 0.5.
            flat.state.transform = Affine2::Scaled(label.size / GLYPH_SIZE, label.centre);
            flat.DrawText({}, TextLayout(label.text, {.size = GLYPH_SIZE, .isRich = false}), label.color,
                          label.outline);
        }
        flat.state = plain;
    }
};

Graphics::Graphics() : painters(std::make_unique<Painters>()) {}

Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    painters->Draw(RenderTarget::Window(Screen::width(), Screen::height()));
}

Screenshot Graphics::Capture() {
    const Texture texture(Screen::width(), Screen::height());
    const RenderTarget target = RenderTarget::Colors(texture);
    painters->Draw(target);

    const std::vector<uint8_t> bottomUp = target.ReadPixels();
    Screenshot shot{target.width(), target.height()};
    const int rowSize = shot.width * CHANNELS;
    // Walks back from the last row to the first, copying whole rows, which turns the picture the
    // right way up.
    for (auto end = bottomUp.end(); end != bottomUp.begin(); end -= rowSize) {
        shot.rgba.insert(shot.rgba.end(), end - rowSize, end);
    }
    // A window shows no transparency either.
    for (size_t alpha = CHANNELS - 1; alpha < shot.rgba.size(); alpha += CHANNELS) shot.rgba[alpha] = UINT8_MAX;
    return shot;
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    // The final 0 is the stride: stb then takes the rows as tightly packed.
    if (!stbi_write_png(path.c_str(), width, height, CHANNELS, rgba.data(), 0)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

int Graphics::drawCalls() const {
    return Gpu::drawCalls();
}

}  // namespace Engine
