#pragma once

#include "course/level/LevelStateBase.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class Animator;
}

namespace Golf {

// The first level's lesson: turn the camera, then pull the ball back and let go. A hand shows each gesture.
class TutorialStart final : public Component, public Utilites::ITouchable {
public:
    // Stored in the player record, and reported by name.
    enum class Stage { start = 0, moveCamera = 1, aim = 2, end = 99 };

    static constexpr const char* PREFAB_PATH = "Prefabs/Tutorials/TutorialStart";
    // The camera's yaw that ends the first lesson, and from which the first shot is taken.
    static constexpr float CAMERA_ANGLE = 70;
    static constexpr const char* HAND_MOVE_CAMERA = "MoveCamera";
    static constexpr const char* HAND_AIM = "Aim";
    static constexpr const char* HAND_HIDE = "Hide";

    Handle<Animator> animatorHand;

    static Stage stage();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void SetStage(Stage next);
    void OnStateChange(World::LevelStateBase& state);
    void ShowMoveCamera();
    void ShowAim();
    Routine EndTutorial();

    void Teach(Stage lesson, const char* gesture, const char* hintTerm);
    Routine ShowHint(const char* term);
    void ShowHand(const char* gesture);
    void HideHand();

    // Not read back from the record, which a late cloud copy may replace while the ball is locked.
    Stage reached = Stage::start;
    Vec2 startPosition;  // of the last drag
    bool isHandShowing = false;
    RoutineHandle hint;
};

}  // namespace Golf
