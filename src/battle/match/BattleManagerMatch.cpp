// BattleManager: finding a match, and who is in it.
#include <algorithm>

#include "battle/bot/BotIdentity.h"
#include "battle/match/BattleManager.h"
#include "battle/online/NakamaClient.h"
#include "foundation/flow/GameFlow.h"
#include "platform/net/Callbacks.h"
#include "services/analytics/Analytics.h"

namespace Golf::Battle {

using namespace MultiPlayer;
using Services::Analytics;

namespace {

// Compares ids and not pointers, since the same user may be listed by another object. A null
// player is among nobody.
bool IsAmong(const BattlePlayerPtr& player, const OnlinePlayers& presences) {
    return player && std::ranges::find(presences, player->UserId(), &IOnlinePlayer::Id) != presences.end();
}

}  // namespace

MatchStatus BattleManager::MatchStatus() const {
    return client->MatchStatus();
}

void BattleManager::FindMatch(const ArenaData& arena) {
    // The arena may be the one that the reset drops.
    auto searched = std::make_shared<const ArenaData>(arena);
    // Held across the reset, which drops LocalPlayer. The kept player is still subscribed to
    // OnPlayerStateChaged, so it is not made anew or subscribed twice.
    BattlePlayerPtr local = LocalPlayer;
    ResetMatch();
    Arena = std::move(searched);
    botId.clear();  // a search closes the bots of the last one

    if (local) {
        LocalPlayer = std::move(local);
        LocalPlayer->Reset();
        // An old proposal would count as this search's own: CheckIsLevelsSynced would make a
        // session from it as soon as the new opponent proposed.
        LocalPlayer->LevelsMessage.reset();
        LocalPlayer->SetPlayerSession(nullptr);
        LocalPlayer->SetPlayerInfo(client->SelfInfo());
    } else {
        CreateLocal(client->Self());
    }
    // The same arena id goes into the player's own profile and into the filter, so that players
    // are matched within one arena.
    if (LocalPlayer->Info) LocalPlayer->Info->MatchKey = Arena->id;
    client->SearchForMatch(LocalPlayer->Info, MatchFilter{.MatchKey = Arena->id});
}

void BattleManager::CancelSearchMatch() {
    client->CancelSearchMatch();
    ResetMatch();
}

void BattleManager::JoinMatch(const std::string& matchId) {
    client->JoinMatch(matchId);
}

void BattleManager::LeaveMatch() {
    client->LeaveMatch();
    ResetMatch();
}

// ResetMatch leaves `botId` alone, so the bot can still be found and removed after the match is
// left. The id is then cleared even if the bot was no longer connected.
void BattleManager::EndMatch() {
    LeaveMatch();
    if (IsBotConnected()) RemoveBot();
    botId.clear();
}

// The routines are stopped first, because they use the session and the opponent when they wake.
// `hasAnsweredReady` is not touched here: BattleArenaLoaded clears it for each course.
void BattleManager::ResetMatch() {
    rejoining.Stop();
    awaitingCourse.Stop();
    awaitingResult.Stop();
    isReconnectingToMatch = isBattleLost = isCourseOver = false;
    connectTimestamp = readyTimestamp = timeSyncRequest = 0;
    LocalPlayer.reset();
    OpponentPlayer.reset();
    match.reset();
    Arena.reset();
    Session.reset();
}

void BattleManager::OnMatchJoined(const OnlineMatch& joined) {
    // The news may have been on its way when the player cancelled.
    if (joined != client->Match() || MatchStatus() != MatchStatus::InMatch) return;
    Log("Match Found!");
    match = joined;
    if (!LocalPlayer) CreateLocal(match->Self());
    // The opponent may not be in the match yet. OnPlayersJoins, or the first message to arrive,
    // then tries again.
    if (!OpponentPlayer) CreateOpponent(match->Players());

    if (isReconnectingToMatch && LocalPlayer->IsReady()) {
        // Play went on while the line was down: a finish must not be undone, nor the agreed start moved.
        rejoining.Stop();
        awaitingCourse.Stop();
        if (CurrentLevel()) awaitingCourse = StartCoroutine(AwaitOpponentCourse());
        SendLocalState();
        // The bot tells nobody how it stands, and is never on another course.
        if (IsBotConnected() && CurrentLevel()) OnReconnectToMatch(CurrentLevel()->LevelNum);
    } else {
        // A fresh join says `Connected`, and so does a return that still holds its course. A
        // return without one says `Ready`. The change of state sends itself to the opponent
        // through OnPlayerStateChaged.
        LocalPlayer->SetState(isReconnectingToMatch && !CurrentLevel() ? PlayerState::Ready : PlayerState::Connected);
    }
    OnBattleFound(joined->Id());
}

void BattleManager::OnMatchJoinError(const std::string& error) {
    LogError("Match Join Error: {}", error);
    FailBattle(error);
}

// Anybody who knows a match's id can join it, so only the opponent's comings and goings count.
void BattleManager::OnPlayersJoins(const OnlinePlayers& presences) {
    Log("On Players Joins...");
    if (!match) return;
    if (!OpponentPlayer) CreateOpponent(presences);
    if (!IsAmong(OpponentPlayer, presences)) return;

    if (OpponentPlayer->IsLeft()) {
        // The profile is already held, so a return is announced from it and not asked for again.
        // The state stays `LeftGame` here, until a state message from the opponent changes it.
        if (const auto info = OpponentPlayer->Info) OnPlayerJoin(*info);
        Analytics::SendEvent("battle_opponent_rejoin", Analytics::PARAM_LEVEL, Core::GameFlow::CurrentLevel());
    }
    if (!LocalPlayer) return;
    Log("Resend State = {} to new Player ", ToString(LocalPlayer->State));
    SendLocalState();
}

void BattleManager::OnPlayersLeave(const OnlinePlayers& presences) {
    Log("On Players Leave...");
    if (!IsAmong(OpponentPlayer, presences)) return;

    // Taken now, because the opponent may be dropped below and the event still needs the id.
    const std::string id = OpponentPlayer->UserId();
    if (CurrentLevel()) {
        // During a battle the opponent is kept, as the session and the result still need their
        // record. Before one, dropping them leaves the place free for the next to join.
        OpponentPlayer->SetState(PlayerState::LeftGame, CurrentLevel()->GetMaximalEndTime());
    } else {
        OpponentPlayer.reset();
    }
    OnPlayerLeave(id);
    Analytics::SendEvent("battle_opponent_left", Analytics::PARAM_LEVEL, Core::GameFlow::CurrentLevel());
}

BattlePlayerPtr BattleManager::CreatePlayer(OnlinePlayer presence) {
    auto player = std::make_shared<BattlePlayer>(std::move(presence));
    // SendLocalState and the course's progress hang on this subscription, so it comes before any
    // state is set.
    player->OnStateChanged.Add(this, &BattleManager::OnPlayerStateChaged);
    return player;
}

void BattleManager::CreateLocal(OnlinePlayer presence) {
    Log("Creating LocalPlayer...");
    LocalPlayer = CreatePlayer(std::move(presence));
    LocalPlayer->SetPlayerInfo(client->SelfInfo());
}

void BattleManager::CreateOpponent(const OnlinePlayers& presences) {
    // The list may hold the local player too, so the first other id is taken. If there is none,
    // OpponentPlayer stays null and callers have to check it.
    const auto other =
        std::ranges::find_if(presences, [this](const OnlinePlayer& player) { return player->Id() != LocalPlayerID(); });
    if (other == presences.end()) return;
    Log("Creating OpponentPlayer...");
    // Set before the profile is asked for: a bot's is ready at once, and SetOpponentInfo refuses
    // it while there is no opponent.
    OpponentPlayer = CreatePlayer(*other);
    GetOpponentInfo((*other)->Id());
}

void BattleManager::GetOpponentInfo(const std::string& id) {
    if (IsBotConnected()) {
        const PlayerInfo invented = BotIdentity::GetBotRandomInfo(id, GetRandomAvatar());
        return SetOpponentInfo(id, &invented);
    }
    // A failed request passes null instead of stopping, so that OnPlayerJoin still comes, with the
    // name from the match.
    GetPlayerInfo(id, Platform::WhileAlive(this, [this, id](const PlayerInfo& info) { SetOpponentInfo(id, &info); }),
                  Platform::WhileAlive(this, [this, id](const std::string&) { SetOpponentInfo(id, nullptr); }));
}

void BattleManager::SetOpponentInfo(const std::string& id, const PlayerInfo* info) {
    // By the time that a profile comes, the search may have moved on to somebody else.
    if (!OpponentPlayer || OpponentPlayer->UserId() != id)
        return LogError("Can't set Opponent Info! OpponentPlayer = null");

    // Copied, since the pointer need only be valid during the call: the bot's profile is a local
    // variable of GetOpponentInfo.
    const auto profile = std::make_shared<PlayerInfo>(info ? *info : PlayerInfo());
    profile->UserId = id;
    if (!info) profile->Username = OpponentPlayer->Nickname();
    if (profile->Nickname.empty()) profile->Nickname = OpponentPlayer->Nickname();
    OpponentPlayer->SetPlayerInfo(profile);
    OnPlayerJoin(*profile);
}

}  // namespace Golf::Battle
