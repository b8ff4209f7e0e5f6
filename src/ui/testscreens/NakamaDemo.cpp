/*
 * Puts the online client's state on screen and keeps one dot for each player of the match. Start
 * subscribes to the client's events, which add and remove dots and move the remote ones; Update
 * refreshes texts and buttons, then moves the local dot and sends its position. The players map,
 * keyed by user id, ties these together: a position message or a pointer press moves something
 * only for a user who has a dot there. Disconnecting clears that map along with the match and the
 * local player's id.
 */
#include "ui/testscreens/NakamaDemo.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "platform/identity/LocalIdentity.h"
#include "platform/net/Callbacks.h"

namespace Golf::MultiPlayer::Nakama::Demo {
namespace {

constexpr float SPAWN_RANGE = 1;
constexpr Color SELF_COLOR = Color::Hex(0x8BE847);

void Present(Button& button, bool isShown, bool isEnabled) {
    button.gameObject().SetActive(isShown);
    button.SetInteractable(isEnabled);
}

}  // namespace

void NakamaDemo::Start() {
    if (!nakama) nakama = FindComponent<NakamaClient>();
    NakamaClient::IsDebug() = true;
    nakama->OnMatchJoined.Add(this, &NakamaDemo::OnMatchFound);
    nakama->OnMatchPlayersLeave.Add(this, &NakamaDemo::OnPlayersLeft);
    nakama->OnMatchPlayersJoins.Add(this, &NakamaDemo::OnPlayersJoined);
    nakama->OnMatchMessageRecieved.Add(this, &NakamaDemo::OnMessage);
}

void NakamaDemo::Update() {
    if (!nakama) return;
    textConnection->SetText("Server status: " + EnumName(nakama->ConnectionStatus()));
    textMacthStatus->SetText("Match status: " + EnumName(nakama->MatchStatus()));
    UpdateButtons();
    FollowPointer();
}

void NakamaDemo::UpdateButtons() {
    using enum ConnectionStatus;
    using enum MatchStatus;
    const ConnectionStatus server = nakama->ConnectionStatus();
    const bool isOnline = server == Connected;
    // Shown covers the state and its transition, enabled only the state itself: while Connecting,
    // the connect button stays visible but can't be pressed.
    Present(*buttonConnect, server == Disconnected || server == Connecting, server == Disconnected);
    Present(*buttonDissconnect, isOnline || server == Disconnecting, isOnline);

    const MatchStatus own = nakama->MatchStatus();
    Present(*buttonFindMacth, own == NoMatch, isOnline && own == NoMatch);
    Present(*buttonCancelMacth, own == Searching, isOnline && own == Searching);
    Present(*buttonJoinMacth, own == MatchFound || own == Joining, isOnline && own == MatchFound);
    Present(*buttonLeaveMacth, own == InMatch || own == Leaving, isOnline && own == InMatch);
    Present(*buttonSendMessage, true, isOnline && own == InMatch);

    const NakamaBot* bot = nakama->GetBot(botUserId);
    const MatchStatus bots = bot ? bot->Status() : NoMatch;
    Present(*buttonBotConnect, bots == NoMatch || bots == Searching, !bot && own == Searching);
    Present(*buttonBotDisconnect, bots == InMatch || bots == Leaving, bots == Searching || bots == InMatch);
    Present(*buttonBotSendMessage, true, own == InMatch && bots == InMatch);
}

void NakamaDemo::FollowPointer() {
    NakamaDemoPlayer* self = DotOf(selfId);
    // Without a dot for the local player nothing is sent; the frame in which the touch ends is
    // left out as well.
    if (!self || Input::touchCount() == 0 || Input::GetTouch(0).hasEnded()) return;
    // MoveTo takes only x and y of the ray's origin, which lies under the pointer when the camera
    // looks along z without perspective. One step is made and sent each frame.
    self->MoveTo(Camera::main()->ScreenToRay(Input::GetTouch(0).position).origin);
    nakama->SendMatchMessage(CHANNEL, self->GetDataString());
}

void NakamaDemo::Conncet() {
    nakama->Connect(ServerUrl, ServerKey, AuthType::DeviceID, Platform::DeviceUniqueIdentifier());
}

void NakamaDemo::Disconncet() {
    nakama->Disconnect();
    ResetAll();
}

void NakamaDemo::FindMatch() {
    const auto profile = std::make_shared<PlayerInfo>();
    profile->UserId = UserAuthID;
    profile->Nickname = UserName;
    nakama->SearchForMatch(profile);
}

void NakamaDemo::LeaveMatch() {
    nakama->LeaveMatch();
    RemoveDots();
}

void NakamaDemo::ConncetBot() {
    // The id arrives through the callback, and the other bot calls take botUserId rather than
    // BotID.
    nakama->ConnectBotToSelf(BotID, {}, {},
                             Platform::WhileAlive(this, [this](const NakamaBot& bot) { botUserId = bot.Id(); }));
}

void NakamaDemo::DisconnectBot() {
    nakama->DisconnectBotPlayer(botUserId);
    RemoveDot(botUserId);
}

void NakamaDemo::ResetAll() {
    RemoveDots();
    match = nullptr;
    selfId.clear();
}

void NakamaDemo::OnMatchFound(const OnlineMatch& joined) {
    match = joined;
    // Set before the loop, since AddDot compares against selfId to colour the local dot.
    selfId = match->Self()->Id();
    for (const OnlinePlayer& player : match->Players()) {
        if (!DotOf(player->Id())) AddDot(player);
    }
}

void NakamaDemo::OnPlayersJoined(const OnlinePlayers& joined) {
    for (const OnlinePlayer& player : joined) {
        // OnMatchFound may have added this player already; a second AddDot would overwrite the map
        // entry and leave the first dot in the scene with nothing to remove it.
        if (DotOf(player->Id())) continue;
        Log::Info("[DEMO] Add Player with ID = {}", player->Id());
        AddDot(player);
    }
}

void NakamaDemo::OnPlayersLeft(const OnlinePlayers& left) {
    for (const OnlinePlayer& player : left) {
        if (!DotOf(player->Id())) continue;
        Log::Info("[DEMO] Remove Player with ID = {}", player->Id());
        RemoveDot(player->Id());
    }
}

void NakamaDemo::OnMessage(const IOnlineMessage& message) {
    NakamaDemoPlayer* dot = DotOf(message.FromUserId());
    // The local dot has already moved in FollowPointer, so an echo of an older position would pull
    // it back.
    if (!dot || message.FromUserId() == selfId) return;
    // The greetings share the channel, and are no position.
    if (const auto data = message.MessageAs<NakamaDemoPlayerData>()) dot->transform().SetPosition({data->position, 0});
}

NakamaDemoPlayer* NakamaDemo::DotOf(const std::string& userId) const {
    const auto found = players.find(userId);
    return found == players.end() ? nullptr : found->second.get();
}

void NakamaDemo::AddDot(const OnlinePlayer& player) {
    auto& dot = *Instantiate(originalDemoPlayer).GetComponent<NakamaDemoPlayer>();
    dot.transform().SetPosition(
        {Random::Range(-SPAWN_RANGE, SPAWN_RANGE), Random::Range(-SPAWN_RANGE, SPAWN_RANGE), 0});
    dot.SetPlayerData(player);
    if (player->Id() == selfId) dot.renderer->material.color = SELF_COLOR;
    players[player->Id()] = dot;
}

void NakamaDemo::RemoveDot(const std::string& userId) {
    if (NakamaDemoPlayer* dot = DotOf(userId)) Destroy(dot->gameObject());
    players.erase(userId);
}

void NakamaDemo::RemoveDots() {
    // The map is emptied first and the loop walks the old contents, so players never holds a dot
    // that is being destroyed here. A handle may have gone empty already, hence the check.
    for (const auto& [userId, dot] : std::exchange(players, {})) {
        if (dot) Destroy(dot->gameObject());
    }
}

}  // namespace Golf::MultiPlayer::Nakama::Demo
