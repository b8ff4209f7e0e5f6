#pragma once

#include "battle/online/NakamaClient.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/testscreens/NakamaDemoPlayer.h"

namespace Golf::MultiPlayer::Nakama::Demo {

// Drives the online client by hand, without a battle. Every player of the match is a dot; the local one follows the
// pointer while that is down, here and on the others' screens.
class NakamaDemo final : public Component {
public:
    std::string ServerUrl = "http://127.0.0.1:7350";
    std::string ServerKey;
    std::string UserAuthID = "user-for-vanta-editor";
    std::string UserName = "UserForVantaEditor";
    std::string BotID = "bot-for-test-screen";  // what the bot signs in with
    std::string BotName = "test-bot";

    Handle<NakamaClient> nakama;  // the scene's, when not set
    Template originalDemoPlayer;
    Handle<Text> textConnection;
    Handle<Text> textMacthStatus;
    Handle<Button> buttonConnect;
    Handle<Button> buttonDissconnect;
    Handle<Button> buttonFindMacth;
    Handle<Button> buttonCancelMacth;
    Handle<Button> buttonJoinMacth;
    Handle<Button> buttonLeaveMacth;
    Handle<Button> buttonSendMessage;
    Handle<Button> buttonBotConnect;
    Handle<Button> buttonBotDisconnect;
    Handle<Button> buttonBotSendMessage;

    void Conncet();
    void Disconncet();
    void FindMatch();
    void CancelSearchMatch() { nakama->CancelSearchMatch(); }
    void JoinMatch() { nakama->JoinMatch(match ? match->Id() : ""); }
    void LeaveMatch();
    void SendTestMessage() { nakama->SendMatchMessage(CHANNEL, "Hello!"); }
    void ConncetBot();
    void SendTestMessageFromBot() { nakama->SendMessageFromBot(botUserId, CHANNEL, "Bot says Hello!"); }
    void DisconnectBot();
    void ResetAll();

    // Null for a user who has none.
    NakamaDemoPlayer* DotOf(const std::string& userId) const;

    void Start() override;
    void Update() override;

private:
    static constexpr int CHANNEL = 0;

    void UpdateButtons();
    void FollowPointer();
    void OnMatchFound(const OnlineMatch& joined);
    void OnPlayersJoined(const OnlinePlayers& joined);
    void OnPlayersLeft(const OnlinePlayers& left);
    void OnMessage(const IOnlineMessage& message);
    void AddDot(const OnlinePlayer& player);
    void RemoveDot(const std::string& userId);
    void RemoveDots();

    OnlineMatch match;
    std::map<std::string, Handle<NakamaDemoPlayer>> players;
    std::string selfId;
    std::string botUserId;  // the server's id for the bot, which is how the client knows it
};

}  // namespace Golf::MultiPlayer::Nakama::Demo
