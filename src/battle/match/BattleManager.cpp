#include "battle/match/BattleManager.h"

#include <algorithm>
#include <cctype>

#include "battle/online/NakamaClient.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf::Battle {

using namespace MultiPlayer;

namespace {

constexpr float REJOIN_PERIOD = 2;
constexpr float REJOIN_GLANCE = 0.1f;  // seconds between looks at an attempt under way

std::string_view IdOf(const Sprite& avatar) {
    return std::string_view(avatar.name()).substr(avatar.name().rfind('/') + 1);
}

}  // namespace

void BattleManager::OnEnable() {
    if (!client) client = GetComponent<NakamaClient>();
    if (!client) client = gameObject().AddComponent<NakamaClient>();
    client->OnConnected.Add(this, &BattleManager::OnServerConnected);
    client->OnConnectionError.Add(this, &BattleManager::OnServerConnectionError);
    client->OnDisconnected.Add(this, &BattleManager::OnServerDisconnected);
    client->OnMatchJoined.Add(this, &BattleManager::OnMatchJoined);
    client->OnMatchJoinError.Add(this, &BattleManager::OnMatchJoinError);
    client->OnMatchPlayersJoins.Add(this, &BattleManager::OnPlayersJoins);
    client->OnMatchPlayersLeave.Add(this, &BattleManager::OnPlayersLeave);
    client->OnMatchMessageRecieved.Add(this, &BattleManager::OnMessageRecieved);
    EventsController::AddListener(EventsType::OnFirstHit, this, &BattleManager::OnFirstHit);
    EventsController::AddListener(EventsType::OnStartShooting, this, &BattleManager::OnStartShooting);
}

void BattleManager::Start() {
    IsDebug() = true;
    NakamaClient::IsDebug() = true;
}

void BattleManager::OnDisable() {
    EventsController::RemoveListener(EventsType::OnFirstHit, this, &BattleManager::OnFirstHit);
    EventsController::RemoveListener(EventsType::OnStartShooting, this, &BattleManager::OnStartShooting);
    if (!client) return;
    client->OnConnected.RemoveAll(this);
    client->OnConnectionError.RemoveAll(this);
    client->OnDisconnected.RemoveAll(this);
    client->OnMatchJoined.RemoveAll(this);
    client->OnMatchJoinError.RemoveAll(this);
    client->OnMatchPlayersJoins.RemoveAll(this);
    client->OnMatchPlayersLeave.RemoveAll(this);
    client->OnMatchMessageRecieved.RemoveAll(this);
}

ConnectionStatus BattleManager::ConnectionStatus() const {
    return client->ConnectionStatus();
}

std::string BattleManager::LocalPlayerID() const {
    return client && client->SelfInfo() ? client->SelfInfo()->UserId : "";
}

void BattleManager::Connect(const BattleSave& lastSession) {
    if (ConnectionStatus() == ConnectionStatus::Connecting) return Log("Already Connecting.. Wait, please!");
    if (IsConnected()) {
        Log("Already Connected!");
        return OnConnected(client->Session());
    }
    if (BattleSession stored(lastSession); !stored.IsExpired()) {
        Log("Last SESSION found:\n{}", ToJson(lastSession).Dump());
        // The battle in memory knows who is who, which its stored form does not.
        if (!CurrentLevel()) Session = std::make_shared<BattleSession>(std::move(stored));
    }
    isAutoReconnect = true;
    client->Connect(ServerUrl, ServerKey, AuthType::CustomID, ProgressManager::playerData().UserId);
}

void BattleManager::Reconnect() {
    Log("Try to reconnect... Attempt = {}", ++reconnectAttempt);
    Connect(Session ? Session->ToSave() : BattleSave());
    if (!botId.empty()) ConnectBot(botCustomId);
}

void BattleManager::Dissconnect() {
    if (ConnectionStatus() == ConnectionStatus::Disconnecting) return Log("Already Disconnecting.. Wait, please!");
    isAutoReconnect = false;
    client->Disconnect();
}

void BattleManager::OnServerConnected(const OnlineSession& session) {
    Log("Success! Connected!");
    reconnectAttempt = 0;
    // The server forgot the search together with the old connection.
    if (std::exchange(isSearchInterrupted, false) && Arena) FindMatch(*Arena);
    OnConnected(session);
    AnnounceBattle();
}

// Says how a battle stands that has lost its connection. Saying it again does no harm, and is needed whenever the
// alert may be gone: a new connection takes it down, and so does a change of scene.
void BattleManager::AnnounceBattle() {
    if (isBattleLost) return FailBattle("The battle has ended");
    if (IsMatchActive()) {
        const auto held = Session;  // a listener may drop it
        OnBattleStillActive(*held);
    } else if (rejoining) {
        FailBattle("The battle has expired");
    }
}

void BattleManager::OnServerConnectionError(const std::string& error) {
    Log("Fail to Connect!");
    OnConnectionLost(error);
}

void BattleManager::OnServerDisconnected() {
    Log("Disconnected!");
    OnConnectionLost("Server dicsonected!");
}

void BattleManager::OnConnectionLost(const std::string& error) {
    awaitingCourse.Stop();  // the rejoin goes on
    const bool isBattleOver = isBattleLost || (isCourseOver && Session && Session->IsLastLevel());
    if (isAutoReconnect && CurrentLevel() && !isBattleOver && !rejoining) rejoining = StartCoroutine(KeepRejoining());

    const bool willRetry = isAutoReconnect && reconnectAttempt < MAX_RECONNECT_ATTEMPT;
    isSearchInterrupted = willRetry && MatchStatus() == MatchStatus::Searching;
    if (willRetry) {
        Reconnect();
    } else {
        OnConnectedFail(error);
    }
}

// A battle has no retry button, so it tries by itself, and says so when it gives up. Getting back in stops this.
Routine BattleManager::KeepRejoining() {
    for (float waited = 0; waited < REJOIN_TIME; waited += REJOIN_PERIOD) {
        co_await Seconds(REJOIN_PERIOD);
        if (ConnectionStatus() == ConnectionStatus::Disconnected) Connect();
    }
    // A network that came back just before has had one attempt, and it may still be on its way in.
    for (float waited = 0; waited < REJOIN_ANSWER_TIME && ConnectionStatus() != ConnectionStatus::Disconnected;
         waited += REJOIN_GLANCE)
        co_await Seconds(REJOIN_GLANCE);
    FailBattle("Reconnect timeout");
}

// Back in the match, the opponent has as long to say where they are as the last attempt has to get in. An opponent
// who names no course of the battle counts as gone, as one who leaves a course does, and the battle goes on.
Routine BattleManager::AwaitOpponentCourse() {
    co_await Seconds(REJOIN_ANSWER_TIME);
    LogError("Opponent named no level after the rejoin: counted as left");
    isReconnectingToMatch = false;
    const auto held = Session;
    OnBattleRecconected(*held);
    if (OpponentPlayer && CurrentLevel())
        OpponentPlayer->SetState(PlayerState::LeftGame, CurrentLevel()->GetMaximalEndTime());
}

void BattleManager::ReconnectToMatch(const std::string& matchId) {
    Log("Reconnect To Match = {}", matchId);
    isReconnectingToMatch = true;
    client->JoinMatch(matchId);
}

void BattleManager::OnReconnectToMatch(int opponentLevelNum, bool isOpponentWaiting) {
    const int localLevelNum = CurrentLevel()->LevelNum;
    Log("Reconnected to Match!");
    Log("Local LevelNum: {}", localLevelNum);
    Log("Opponent LevelNum: {}", opponentLevelNum);
    if (opponentLevelNum != localLevelNum && !isOpponentWaiting) return FailBattle("Opponent is playing next level");

    isReconnectingToMatch = false;
    rejoining.Stop();
    awaitingCourse.Stop();
    const auto held = Session;
    OnBattleRecconected(*held);
}

void BattleManager::FailBattle(const std::string& error) {
    isReconnectingToMatch = false;
    isBattleLost = CurrentLevel() != nullptr;
    rejoining.Stop();
    awaitingCourse.Stop();
    awaitingResult.Stop();
    OnBattleConnectFail(error);
}

void BattleManager::SetProfile(const std::string& nickname, const std::string& avatarUrl, const std::string& region,
                               ProfileCallback onSuccess, ErrorCallback onError) {
    client->UpdateMyPlayerInfo(nickname, avatarUrl, region, std::move(onSuccess), std::move(onError));
}

void BattleManager::GetPlayerInfo(const std::string& id, ProfileCallback onSuccess, ErrorCallback onError) {
    client->GetPlayerInfo(id, std::move(onSuccess), std::move(onError));
}

Sprite BattleManager::GetAvatarTexture(std::string_view id) const {
    const int index = GetAvatarIndex(id);
    return index < 0 ? Sprite() : avatars[index];
}

int BattleManager::GetAvatarIndex(std::string_view id) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        avatars, [&](const Sprite& avatar) { return std::ranges::equal(IdOf(avatar), id, {}, lower, lower); });
    return found == avatars.end() ? -1 : static_cast<int>(found - avatars.begin());
}

std::string BattleManager::GetAvatarID(int index) const {
    if (avatars.empty()) return {};
    return std::string(IdOf(avatars[std::clamp(index, 0, static_cast<int>(avatars.size()) - 1)]));
}

}  // namespace Golf::Battle
