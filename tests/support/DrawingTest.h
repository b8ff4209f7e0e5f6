#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "platform/desktop/Window.h"
#include "support/EngineTest.h"

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

}  // namespace Engine

namespace Testing {

MATCHER_P(LooksLike, color, "") {
    return glm::distance(Engine::Vec3(arg.r, arg.g, arg.b), Engine::Vec3(color.r, color.g, color.b)) < 0.025f;
}

// A running engine that can draw, with a camera that looks down on the origin at 45 degrees.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { camera.transform().SetEulerAngles({45, 0, 0}); }

    // What a new picture shows at a point of the world.
    Engine::Color ColorAt(Engine::Vec3 point) {
        const glm::ivec2 pixel = camera.WorldToScreen(point);
        return graphics.Capture().At(pixel.x, pixel.y);
    }

    void DrawFrames(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrames();
            graphics.DrawFrame();
        }
    }

    Platform::Window window{{.isOffscreen = true}};
    Engine::Graphics graphics;
    Engine::Camera& camera = Spawn<Engine::Camera>();
    Engine::GameObject& world = Engine::GameObject::Create("World");
};

}  // namespace Testing
