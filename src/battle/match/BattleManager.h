#pragma once

#include "battle/match/BattlePlayer.h"
#include "battle/records/BattleLog.h"
#include "battle/records/BattleSession.h"
#include "engine/draw2d/Sprite.h"
#include "foundation/singletons/Singleton.h"

namespace Golf::MultiPlayer {
class NakamaClient;
}

namespace Golf::Battle {

// Runs battles, from the connection to the game server to the last course's finish. It lasts for the run.
//
// Every operation returns at once, and its outcome comes as one of the events. Times are moments of the shared clock.
// NowTimestamp and TimeShift come from BattleClock; IsDebug, Log, LogWarning and LogError from BattleLog.
// Each group of operations below has a file of its own beside BattleManager.cpp.
class BattleManager final : public Utilites::Singleton<BattleManager>, public BattleClock, public BattleLog {
public:
    using ProfileCallback = std::function<void(const MultiPlayer::PlayerInfo&)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using BattleLog::Log;

    static constexpr int MAX_RECONNECT_ATTEMPT = 1;
    // Seconds for which a battle that has lost its connection tries to get back into its match.
    static constexpr float REJOIN_TIME = 20;
    // Seconds that the attempt at the end of that time is given to get back in.
    static constexpr float REJOIN_ANSWER_TIME = 5;
    // Seconds past a course's end for which the opponent's result is awaited. Then they count as gone.
    static constexpr float RESULT_GRACE_TIME = 10;
    // Seconds for which the result window counts down before it loads the next course.
    static constexpr float NEXT_COURSE_COUNTDOWN = 5;

    std::string ServerUrl = "http://127.0.0.1:7350";
    std::string ServerKey = "quillbrate";
    std::vector<std::string> botAccounts;
    Handle<MultiPlayer::NakamaClient> client;
    Template originLocalBall;
    Template originOpponentBall;
    Template originOpponentBot;
    Sprite defaultAvatar;
    Sprite defaultFlag;
    std::vector<Sprite> avatars;  // "avatars/fox" has the id "fox"

    // Each is null while there is none, and all are dropped when the search or the match is left.
    ArenaPtr Arena;
    BattlePlayerPtr LocalPlayer;
    BattlePlayerPtr OpponentPlayer;
    std::shared_ptr<BattleSession> Session;

    Event<const MultiPlayer::OnlineSession&> OnConnected;
    // The automatic attempt has failed too. A running battle goes on trying: OnConnected or OnBattleConnectFail
    // follows.
    Event<const std::string&> OnConnectedFail;
    // A match has been joined; carries its id.
    Event<const std::string&> OnBattleFound;
    // Connected while a battle is held: answer with ReconnectToMatch.
    Event<BattleSession&> OnBattleStillActive;
    Event<BattleSession&> OnBattleRecconected;
    // A join has failed, or there is no way back into the battle; that is repeated until the battle is left.
    Event<const std::string&> OnBattleConnectFail;
    // The opponent's profile is known, or the opponent has come back.
    Event<const MultiPlayer::PlayerInfo&> OnPlayerJoin;
    Event<const std::string&> OnPlayerLeave;
    Event<std::int64_t> OnAllPlayersConnected;
    Event<std::int64_t> OnAllPlayersReady;
    // Once a course.
    Event<std::int64_t> OnAllPlayersFinished;
    Event<std::int64_t> OnOpponentFinished;
    Event<std::int64_t> OnOpponentLeave;
    Event<BattlePlayer&, Emoji> OnShowEmoji;

    // The connection.
    void Connect(const BattleSave& lastSession = {});
    void Reconnect();
    void Dissconnect();
    MultiPlayer::ConnectionStatus ConnectionStatus() const;
    bool IsConnected() const { return ConnectionStatus() == MultiPlayer::ConnectionStatus::Connected; }
    std::string LocalPlayerID() const;
    // An empty text keeps its value.
    void SetProfile(const std::string& nickname, const std::string& avatarUrl, const std::string& region,
                    ProfileCallback onSuccess = {}, ErrorCallback onError = {});
    void GetPlayerInfo(const std::string& id, ProfileCallback onSuccess, ErrorCallback onError = {});

    // Built-in avatars. Ids are compared without regard to case; an unknown one gives an empty sprite, or -1.
    Sprite GetAvatarTexture(std::string_view id) const;
    int GetAvatarIndex(std::string_view id) const;
    std::string GetAvatarID(int index) const;

    // The match. A new search forgets whatever the last one found.
    void FindMatch(const ArenaData& arena);
    void CancelSearchMatch();
    void JoinMatch(const std::string& matchId);
    void ReconnectToMatch(const std::string& matchId);
    void LeaveMatch();
    void EndMatch();
    void ResetMatch();
    MultiPlayer::MatchStatus MatchStatus() const;
    bool IsMatchActive() const { return Session && !Session->IsExpired(); }

    // The courses.
    void BattleArenaLoaded();
    void OnCoinCollected(int coins, bool isLocal);
    void CompleteLevelForLocal();
    // At the end of each course.
    void CaluclateResult();
    void StartNextLevel();
    bool IsAllPlayersConnected() const { return connectTimestamp > 0; }
    bool IsAllPlayersReady() const { return readyTimestamp > 0; }
    // When the later player became ready; 0 until both are.
    std::int64_t CheckReadyTimestamp() const { return readyTimestamp; }
    bool IsAllPlayerFinished() const { return isCourseOver; }
    bool IsLocalFinnished() const { return LocalPlayer && LocalPlayer->IsFinished(); }
    bool IsOpponentLeft() const { return !OpponentPlayer || OpponentPlayer->IsLeft(); }

    // Messages. Outside a match they are dropped.
    void SendMessage(const BattleMessage& message);
    // Proposes courses. Session is made when both players have.
    void SendLevelSyncMessage();
    void SendShootMessage(Vec3 position, Vec3 force);
    void SendPositionMessage(Vec3 position);
    void SendChatMessage(Emoji emoji);

    // The bot. What it says goes through the server, and comes back as the opponent's.
    void ConnectBot(const std::string& botCustomID = {}, const std::string& botName = {});
    // Also gives up on a bot that has not joined yet.
    void RemoveBot();
    bool IsBotConnected() const;
    void BotSendPlaying();
    void BotSendPosition();
    void BotSendShootMessage(Vec3 force);
    void BotSendChatMessage(Emoji emoji);
    void BotSendFinished();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnServerConnected(const MultiPlayer::OnlineSession& session);
    void OnServerConnectionError(const std::string& error);
    void OnServerDisconnected();
    void OnConnectionLost(const std::string& error);
    void AnnounceBattle();
    Routine KeepRejoining();
    Routine AwaitOpponentCourse();
    void OnReconnectToMatch(int opponentLevelNum, bool isOpponentWaiting = false);
    void FailBattle(const std::string& error);

    void OnMatchJoined(const MultiPlayer::OnlineMatch& joined);
    void OnMatchJoinError(const std::string& error);
    void OnPlayersJoins(const MultiPlayer::OnlinePlayers& presences);
    void OnPlayersLeave(const MultiPlayer::OnlinePlayers& presences);
    BattlePlayerPtr CreatePlayer(MultiPlayer::OnlinePlayer presence);
    void CreateLocal(MultiPlayer::OnlinePlayer presence);
    void CreateOpponent(const MultiPlayer::OnlinePlayers& presences);
    void GetOpponentInfo(const std::string& id);
    void SetOpponentInfo(const std::string& id, const MultiPlayer::PlayerInfo* info);

    BattleLevelData* CurrentLevel() const { return Session ? Session->CurrentLevel() : nullptr; }
    void OnPlayerStateChaged(BattlePlayer& player, std::int64_t time);
    // Of the two players' times; zeros until both have one.
    std::pair<std::int64_t, std::int64_t> EarliestAndLatest(std::int64_t BattlePlayer::*time) const;
    void OnPlayerConnected();
    void OnPlayerReady();
    void OnPlayerFinished(const BattlePlayer& player);
    void OnOpponentLeft();
    void CheckIsLevelsSynced();
    void CreateNewBattleSession(const std::vector<int>& numbers);
    void OnFirstHit();
    void OnStartShooting();
    void CompleteLevelForOpponets();
    void EndCourse(std::int64_t time);
    Routine AwaitOpponentResult();

    void SendLocalState();
    const BattleLevelData* LastCompletedLevel() const;
    void SendStateMessage(const BattleLevelData* record, std::int64_t time);
    void SendTimeSyncMessage(const BattleTimeSyncMessage* request);
    void SendBattleResult();
    void OnMessageRecieved(const MultiPlayer::IOnlineMessage& message);
    template <class Message>
    void Read(const MultiPlayer::IOnlineMessage& message);
    void Receive(const BattleStateMessage& message);
    void Receive(const BattleShootMessage& message);
    void Receive(const BattlePositionMessage& message);
    void Receive(const BattleChatMessage& message);
    void Receive(const BattleResultMessage& message);
    void Receive(const BattleLevelSyncMessage& message);
    void Receive(const BattleTimeSyncMessage& message);
    bool CheckOpponentCourse(const BattleStateMessage& message);
    bool CouldHaveMovedOnTo(int levelNum) const;
    static bool IsFinishStamp(const BattleStateMessage& message, std::int64_t now);
    bool IsSettled(const BattleStateMessage& message) const;
    bool TakeOpponentRecord(const BattleStateMessage& message);

    std::string GetRandomAvatar() const;
    void BotSend(const BattleMessage& message);
    void BotSendConnected();
    void BotSendReady();
    void BotSendLevelsSync();

    int reconnectAttempt = 0;
    bool isAutoReconnect = true;
    bool isSearchInterrupted = false;
    bool isReconnectingToMatch = false;
    bool isBattleLost = false;  // there is no way back into it
    RoutineHandle rejoining;
    RoutineHandle awaitingCourse;  // back in the match, for the opponent to say where they are
    MultiPlayer::OnlineMatch match;
    std::string botId;
    std::string botCustomId;

    std::int64_t connectTimestamp = 0;
    std::int64_t readyTimestamp = 0;
    bool hasAnsweredReady = false;
    std::int64_t timeSyncRequest = 0;  // of the request that awaits its answer, on this device's clock
    bool isCourseOver = false;
    RoutineHandle awaitingResult;
};

}  // namespace Golf::Battle
