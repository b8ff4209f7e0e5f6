#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Golf::World {

// A sprite around the ball that its animator's "isShowing" fades in and out.
class BallHalo : public Component {
public:
    static constexpr const char* IS_SHOWING = "isShowing";

    void Show();
    void Hide();
    // Hides it at once.
    void OnHide();

    void Awake() override;

private:
    Handle<Animator> animator;
    Handle<SpriteRenderer> renderer;
};

// The ring that invites a touch.
class BallTouchArea final : public BallHalo {};

// The glow of a ball that may be played.
class BallGlow final : public BallHalo {};

}  // namespace Golf::World
