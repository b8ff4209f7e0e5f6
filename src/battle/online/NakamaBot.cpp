#include "battle/online/NakamaBot.h"

#include "battle/online/NakamaUtils.h"
#include "engine/core/Random.h"
#include "platform/net/Callbacks.h"

namespace Golf::MultiPlayer::Nakama {

using namespace Platform::GameServer;
using Platform::Result;

NakamaBot::NakamaBot(std::shared_ptr<Client> client, std::string customBotID, std::string customBotName)
    : client(std::move(client)), customBotID(std::move(customBotID)), customBotName(std::move(customBotName)) {}

void NakamaBot::ConnectBotToPlayer(const PlayerInfo* player, std::optional<MatchFilter> filter,
                                   const SessionParams& vars, std::function<void()> connected, ErrorCallback failed) {
    if (!player) return LogError("BOT: Can't connect bot to player! player Info == null");
    const MatchFilter wanted = filter.value_or(MatchFilter());
    search = NakamaUtils::ToSearch(
        {.UserId = player->UserId, .PlayersMin = wanted.PlayersMin, .PlayersMax = wanted.PlayersMax}, nullptr);
    onConnect = std::move(connected);
    onError = std::move(failed);
    isWanted = true;

    Log("BOT: Authorizing...");
    const auto onAnswer = [this, wanted](const Result<SessionPtr>& session) {
        if (!isWanted) return;
        if (session) return OnSignedIn(*session, wanted);
        LogError("BOT: Authorizing Error: {}", session.failure().message);
        Fail(session.failure().message);
    };
    client->AuthenticateCustom(customBotID, {customBotName, vars}, Platform::WhileAlive(this, onAnswer));
}

void NakamaBot::OnSignedIn(const SessionPtr& session, const MatchFilter& filter) {
    Log("BOT: Authorized! id = {}. New Bot created = {}", session->userId(), Log::Bool(session->isCreated()));
    botInfo.UserId = session->userId();
    botInfo.Nickname = session->username();
    botInfo.MatchKey = filter.MatchKey;
    botInfo.Region = filter.Region;
    botInfo.Rank = Random::Range(filter.RankMin, filter.RankMax);

    const auto logMessage = [](const MatchState& state) {
        Log("BOT: Message RECIEVED: from {} ({}): {} (opCode={})", state.presence.user_id, state.presence.username,
            state.data, state.op_code);
    };
    socket = std::make_unique<Socket>(client, Socket::Events{.onConnected = [this] { Search(); },
                                                             .onClosed = [this] { GiveUp(); },
                                                             .onError = std::bind_front(&NakamaBot::Fail, this),
                                                             .onMatched = std::bind_front(&NakamaBot::Join, this),
                                                             .onMatchState = logMessage});
    Log("BOT: Connnecting...");
    socket->Connect(session, [this](const Platform::Failure& failure) {
        LogError("BOT: Can't connect: {}", failure.message);
        GiveUp();
    });
}

void NakamaBot::Search() {
    Log("BOT: Connnected!");
    Log("BOT: Finding Match...");
    Log("BOT: Search For Match... search = {}", search.query);
    status = MatchStatus::Searching;
    socket->AddMatchmaker(search, [this](const Result<std::string>& ticket) {
        if (ticket || !isWanted) return;
        LogError("BOT: Can't search: {}", ticket.failure().message);
        GiveUp();
    });
}

void NakamaBot::Join(const Matched& matched) {
    if (!isWanted) return;
    Log("BOT: Found Match!");
    status = MatchStatus::Joining;
    socket->JoinMatch(matched, [this](const Result<Match>& match) {
        if (!isWanted) return;
        if (!match || match->match_id.empty()) {
            LogError("BOT: Can't join: {}", match ? "Match == null!" : match.failure().message);
            return GiveUp();
        }
        matchId = match->match_id;
        Log("BOT: Joined Match!");
        status = MatchStatus::InMatch;
        if (onConnect) onConnect();
    });
}

void NakamaBot::SendMessageFromBot(int channel, const std::string& message) {
    if (!socket) return Log("BOT: Can't send message: _socket = null");
    if (matchId.empty()) return Log("BOT: Can't send message: _match = null");
    const auto sent = socket->SendMatchState(matchId, channel, message);
    if (!sent) return LogError("BOT: Can't send message: {}", sent.failure().message);
    Log("BOT: Message SENT: {}", message);
}

void NakamaBot::Disconnect() {
    if (!std::exchange(isWanted, false) || !socket) return;
    Log("BOT: Disconnecting...");
    status = MatchStatus::Leaving;
    socket->Close([this] {
        status = MatchStatus::NoMatch;
        Log("BOT: Disconnected!");
    });
}

void NakamaBot::Fail(const std::string& message) {
    const ErrorCallback report = isWanted ? onError : nullptr;
    GiveUp();
    if (report) report(message);
}

void NakamaBot::GiveUp() {
    if (!isWanted) return;
    Disconnect();
    OnGaveUp.Raise();
}

}  // namespace Golf::MultiPlayer::Nakama
