#pragma once

#include <optional>

#include "engine/motion/Ease.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "foundation/input/ITouchable.h"

namespace Engine {
class Camera;
}

namespace Golf::World {

// The pivot of the level's camera. It follows a target, turns with a finger that circles the ball and zooms with
// a pinch. Angles are degrees, times seconds; a "scale" is half the height in view, in world units.
class CameraController final : public Component, public Utilites::ITouchable {
public:
    static constexpr const char* ANINATION_ROTATE_NAME = "camera_rotate";
    static constexpr const char* ANINATION_SCALE_NAME = "camera_scale";

    Handle<GameObject> target;
    // The camera's parent, which the rig shifts to keep its pivot at one spot of the screen.
    Handle<GameObject> framing;
    std::optional<Vec3> holePlace;
    bool AllowRotation = true;  // the player may turn and pinch
    bool isLookOnTarget = true;
    float RotateSpeed = 0.2f;  // of the slow turn, a frame
    float MoveSpeed = 5;       // the least speed of following
    float ScaleSpeed = 0.01f;  // for each pixel of a pinch
    float MinScale = 2;
    float NormalScale = 2.5f;  // a pinch sets it anew
    float MaxScale = 4;

    // 0 to 360; HomeView says how it relates to the world.
    float yaw() const;
    float CurScale() const;
    // About the ball on the screen: the angle from up, positive to the left, and the squared distance in pixels.
    float GetTouchAngle(Vec2 point) const;
    float GetTouchDistance(Vec2 point) const;

    // Looks at something else for a while.
    void ShowObject(GameObject& newTarget, float time);

    void Rotate(float speed);
    void SlowRotate() { Rotate(RotateSpeed); }
    void RotateTo(float angle, float time);
    void RotateFrom(float angleX, float angleY, float time);
    // Swings in from the side.
    void RotateStart();
    void ResetRotation();

    void Scale(float size);
    void ScaleForce(float size);
    void ScaleTo(float size, float time);
    void ResetScale();
    void Reset();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Frame();
    bool MayPlayerMove() const;
    void Pinch();
    void Turn(Vec2 finger);
    Vec2 FromBall(Vec2 point) const;
    void TweenAngles(Vec3 from, Vec3 to, float time, Ease ease);
    Routine ReturnToTarget(float time);

    Handle<Camera> camera;
    std::optional<int> turningFinger;
    float preRotationAngle = 0;
    bool isScaling = false;
    float scaleDistance = 0;
    RoutineHandle detour;
    Handle<GameObject> preTarget;
};

}  // namespace Golf::World
