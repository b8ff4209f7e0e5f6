#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "course/level/LevelData.h"
#include "course/level/LevelStateBase.h"
#include "engine/core/Event.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/sound/SoundIds.h"

namespace Golf::World {

class Ball;
class BattleFlow;
class CameraController;
class IBattle;
class IBattleHud;
class ILevelHud;
class IQuestHud;
class QuestFlow;
class TrackConstructor;

// The director of a level scene, in quest and in battle mode: it places the course, switches between the phases
// of play, hands them the player's touches and keeps the score sheet.
class LevelController final : public Utilites::Singleton<LevelController>, public Utilites::ITouchable {
public:
    // Seconds for which a message stays up.
    static constexpr float MESSAGE_TIME = 2;

    LevelController();
    ~LevelController() override;

    bool isMultiPlayer = false;
    Handle<GameObject> WorldObject;             // the course's parent
    LevelState EditorState = LevelState::None;  // a scene author's note; play ignores it
    // Raised after every switch, with the new phase.
    Event<LevelStateBase&> OnStateChange;

    // The parts of the scene; asking for one that is not there throws. A battle's ball comes with the start-up.
    TrackConstructor& track();
    Ball& ball();
    CameraController& cameraController();
    IQuestHud& ui();
    IBattleHud& uiMultiplayer();
    ILevelHud& hud();  // whichever of the two this mode has
    // Null in a quest level.
    IBattle* battle() const;

    LevelData& data();
    void SetData(LevelData newSheet);
    // The level's stored record; an empty one for a level never won.
    LevelSave save();

    // Null until the end of the scene's first frame.
    LevelStateBase* currentState() const { return current; }
    LevelState state() const { return current ? current->State() : LevelState::None; }
    // The switch comes at the end of the frame, so that everything in one frame sees the same phase.
    void SetState(LevelState nextState);
    void SetPreviousState();
    void Restart();

    // For the level's windows.
    void StartPlayShow();
    void StartPlayHide();
    void PlayOn(int hits);
    void LoseGame();
    void GiftTaken();
    static bool isGiftTaken(int levelNum);

    // For the phases and the battle.
    void WinGame();
    void BeforeLose();
    void OnLocalPlayerFinished();
    void OnAllPlayersFinished(std::int64_t time);

    // The score sheet's counters. A battle keeps its own, so there most of these only raise their events.
    bool CheckForHit();
    void AddPoints(int points);
    void AddPointsWithMessage(int points);
    void UseOneHit();
    void AddHits(int amount);
    void AddOneCoin();
    void CollisionWithCristals();
    void OutOfBounds();
    void OnDrown();

    Vec3 startPad() const { return startPadPosition; }
    // Above the start pad. The two balls of a battle stand side by side, the same way round on both phones.
    Vec3 StartBallPosition(bool isLocal) const;

    static SoundIds GetLevelMusicID();
    static void StopAllMusic();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void PlaceTrack();
    Routine UpdateState(LevelStateBase* next, bool mayLeaveHole);

    std::optional<LevelData> sheet;
    Vec3 startPadPosition;
    Handle<TrackConstructor> course;
    Handle<Ball> playerBall;
    Handle<CameraController> cameraRig;
    Handle<IQuestHud> questHud;
    Handle<IBattleHud> battleHud;

    std::map<LevelState, std::unique_ptr<LevelStateBase>> states;
    LevelStateBase* previous = nullptr;
    LevelStateBase* current = nullptr;
    std::unique_ptr<QuestFlow> questFlow;
    std::unique_ptr<BattleFlow> battleFlow;
};

}  // namespace Golf::World
