#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace GolfTesting {

// Shows the frame rate, and turns an object about a pivot to see how smoothly that goes.
class testScript final : public Engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    Engine::Handle<Engine::GameObject> rotateAround;
    Engine::Handle<Engine::GameObject> ToRotate;
    int Speed = 10;  // degrees a second
    Engine::Handle<Engine::Text> fps;

    // Each call turns by one frame's share.
    void RotateAroundLeft() { Rotate(1); }
    void RotateAroundRight() { Rotate(-1); }

    void Awake() override;
    void Update() override;

private:
    void Rotate(int direction);

    double lastFrameTime = 0;
};

}  // namespace GolfTesting
