#pragma once

#include "battle/online/IOnlineClient.h"
#include "battle/online/NakamaLog.h"
#include "platform/gameserver/Socket.h"

namespace Golf::MultiPlayer::Nakama {

// A second account on a connection of its own, which searches for the local player alone. Once the server has matched
// the two, the player's client sees it as it would any opponent. It only ever says what it is told to.
class NakamaBot final : public IOnlinePlayer, public Tracked, private NakamaLog {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    // The name is for an account that the sign-in creates.
    NakamaBot(std::shared_ptr<Platform::GameServer::Client> client, std::string customBotID,
              std::string customBotName = {});

    // The server's user id and username; empty before the sign-in.
    std::string Id() const override { return botInfo.UserId; }
    std::string Nickname() const override { return botInfo.Nickname; }
    MatchStatus Status() const { return status; }

    // `onConnect` runs when the bot has joined the match, `onError` for a failed sign-in or a socket's error.
    void ConnectBotToPlayer(const PlayerInfo* player, std::optional<MatchFilter> filter, const SessionParams& vars = {},
                            std::function<void()> onConnect = {}, ErrorCallback onError = {});
    void SendMessageFromBot(int channel, const std::string& message);
    // At any stage. Closing the socket withdraws its ticket and ends its presence.
    void Disconnect();

    // The bot will not reach a match, or has lost its connection, for whatever reason.
    Event<> OnGaveUp;

private:
    void OnSignedIn(const Platform::GameServer::SessionPtr& session, const MatchFilter& filter);
    void Search();
    void Join(const Platform::GameServer::Matched& matched);
    void Fail(const std::string& message);
    void GiveUp();

    std::shared_ptr<Platform::GameServer::Client> client;
    std::string customBotID;
    std::string customBotName;
    std::unique_ptr<Platform::GameServer::Socket> socket;
    Platform::GameServer::MatchmakerSearch search;
    PlayerInfo botInfo;
    std::string matchId;
    MatchStatus status = MatchStatus::NoMatch;
    bool isWanted = false;
    std::function<void()> onConnect;
    ErrorCallback onError;
};

}  // namespace Golf::MultiPlayer::Nakama
