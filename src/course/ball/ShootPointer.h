#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Animator;
class Renderer;
class TextMesh;
}  // namespace Engine

namespace Golf::World {

class Ball;

// The aim as the player sees it: an arrow on the ground that grows and warms with the power, dots back to the
// finger, and the power's number, beside the ball or on the overlay as the player has chosen.
class ShootPointer final : public Component {
public:
    static constexpr const char* IS_SHOWING = "isShowing";

    // The arrow's body and head point along the +z of `poiterParent`, which turns about the ball.
    Handle<GameObject> poiterParent;
    Handle<Renderer> renderer;
    Handle<Renderer> rendererHead;
    // The body's width and length, and the distance of its tail from the ball, at no power and at full power.
    Vec2 minScale{1, 1};
    Vec2 maxScale{1, 1};
    float offsetMin = 0;
    float offsetMax = 0;
    std::vector<Color> powerColor{Color::White(), Color::White()};  // evenly spaced from no power to full

    Handle<Animator> textAnimator;
    Handle<Renderer> rendererTextBack;
    Handle<TextMesh> textShootPower;

    // These share a parent, which shows during an aim.
    Handle<GameObject> fingerRing;
    std::vector<Handle<GameObject>> dots;

    float shootAnimationSpeed = 0.25f;  // seconds

    void Show();
    void SetSize(float fraction);
    // The finger's angle about the ball on the screen: from up, positive to the right.
    void SetRotation(float rotationDegree);
    // The point of the ball's plane that the finger is on.
    void SetFinger(Vec3 point);
    void SetColor(Color color);
    void Cancel();
    void SetVisible(bool active);

    // A wind-up for whoever wants one: the arrow shrinks with each update, and then the ball is shot.
    void Shoot(Ball& ballRef);
    void UpdateShootAnimation();

    void Start() override;

private:
    Color ColorAt(float fraction) const;
    void PlaceText(float rotationDegree);
    void doShot();

    Handle<Ball> ball;
    Vec3 animationScale;
    float animationTimer = 0;
};

}  // namespace Golf::World
