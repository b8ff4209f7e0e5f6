#pragma once

#include "battle/records/ArenaData.h"
#include "ui/battle/lobby/UIPanelTips.h"
#include "ui/battle/players/PanelPlayerInfo.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Leads from a paid entry to the first course: it searches, calls a bot in when nobody comes, counts down to the
// proposal of courses, and searches again when the opponent falls away.
class WindowBattleSearch final : public WindowPopUp {
public:
    // Seconds.
    static constexpr float WAIT_ESTIMATE_MIN = 45;
    static constexpr float WAIT_ESTIMATE_MAX = 72;
    static constexpr float AUTO_PLAY_TIME = 6;
    static constexpr float TIMEOUT_WAIT_OPPONENT = 10;
    static constexpr float TIMEOUT_CONNECT_BOT = 15;
    static constexpr float TIMEOUT_DISCONNECT_BOT = 1;

    using WindowPopUp::Open;
    void Open(const Battle::ArenaData& searched);
    void Init(const Battle::ArenaData& searched);
    void UpdateUI() override;
    void OnClose() override;
    // Drops whatever the last search has led to, and starts afresh without a new payment.
    void FindAnotherBattle();

    void OnClickPlay();
    void OnClickCancel();
    void OnClickAddBot();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Handle<Text> labelTitle;
    Handle<Text> labelTimer;
    Handle<Text> labelWaitTimer;
    Handle<Text> labelReward;
    Handle<PanelPlayerInfo> playerInfo1;  // the local player
    Handle<PanelPlayerInfo> playerInfo2;
    Handle<GameObject> panelTimers;
    Handle<GameObject> panelReward;
    Handle<UIPanelTips> panelTips;
    Handle<GameObject> buttonPlay;
    Handle<Image> buttonPlayFill;
    Handle<GameObject> buttonCancel;
    Handle<GameObject> buttonBot;

private:
    void UpdateTimer();
    void UpdateTitleStatus();
    void StopRoutines();
    void Report(const std::string& eventName) const;

    void OnConnectedFail(const std::string& error);
    void OnBattleFound(const std::string& matchId);
    void OnPlayerJoin(const MultiPlayer::PlayerInfo& opponent);
    void OnPlayerLeave(const std::string& opponentId);

    Routine AutoPlay(float duration, float passed);
    Routine WaitOppopnent();
    Routine TryAddBot();
    Routine RemoveBot();

    Battle::ArenaData arena;
    RoutineHandle autoPlay;
    RoutineHandle waitOpponent;
    RoutineHandle botAttempt;
    bool readyToPlay = false;  // the proposal has been sent
    bool connectingBot = false;
    float timerSeconds = 0;  // counts only while searching
};

}  // namespace Golf::UI
