// NakamaClient: who is in the joined match, and what they say.
#include "battle/online/NakamaClient.h"
#include "battle/online/NakamaMessage.h"

namespace Golf::MultiPlayer {

namespace GameServer = Platform::GameServer;

void NakamaClient::OnSocketMatchPresence(const GameServer::PresenceEvent& event) {
    if (joining) return joining->earlyEvents.push_back([this, event] { OnSocketMatchPresence(event); });
    if (!match) return LogError("Match Update: Can't update players, _match == null!");
    if (matchStatus != MatchStatus::InMatch || event.match_id != match->Id()) return;

    OnlinePlayers left;
    for (const GameServer::Presence& presence : event.leaves) {
        Log("Match Update: Leaves: id={}, name={}", presence.user_id, presence.username);
        if (OnlinePlayer player = match->Dismiss(presence)) left.push_back(std::move(player));
    }
    if (!left.empty()) Queue(&OnMatchPlayersLeave, left);

    OnlinePlayers joined;
    for (const GameServer::Presence& presence : event.joins) {
        Log("Match Update: Joins: id={}, name={}", presence.user_id, presence.username);
        if (OnlinePlayer player = match->Admit(presence)) joined.push_back(std::move(player));
    }
    if (!joined.empty()) Queue(&OnMatchPlayersJoins, joined);
}

void NakamaClient::OnSocketRecievedMesage(const GameServer::MatchState& state) {
    if (joining) return joining->earlyEvents.push_back([this, state] { OnSocketRecievedMesage(state); });

    const Nakama::NakamaMessage message(state);
    Log("Message RECIEVED: from {}: {} (Channel={})", message.FromUserId(), message.Message(), message.ChannelId());
    if (matchStatus != MatchStatus::InMatch || state.match_id != match->Id()) return;

    // The server relays only for members, and a newcomer's first message can overtake the news of their join.
    if (OnlinePlayer newcomer = match->Admit(state.presence)) Queue(&OnMatchPlayersJoins, OnlinePlayers{newcomer});
    if (match->HasOtherPlayer(message.FromUserId())) Queue(&OnMatchMessageRecieved, message);
}

void NakamaClient::SendMatchMessage(int channel, const std::string& jsonMessage) {
    if (!match) return;
    const auto sent = nakamaSocket ? nakamaSocket->SendMatchState(match->Id(), channel, jsonMessage)
                                   : Platform::Unreachable(GameServer::NOT_CONNECTED);
    if (!sent) return LogError("Can't send the message: {}", sent.failure().message);
    Log("Message SENT: {}", jsonMessage);
}

}  // namespace Golf::MultiPlayer
