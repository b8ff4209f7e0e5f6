#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/online/MatchFilter.h"
#include "battle/online/PlayerInfo.h"
#include "engine/core/Event.h"

// What the game asks of an online service for its battles.
namespace Golf::MultiPlayer {

enum class ConnectionStatus { Disconnected, Connecting, Connected, Disconnecting };
enum class MatchStatus { NoMatch, Searching, MatchFound, Joining, InMatch, Leaving };
enum class AuthType { CustomID, DeviceID, Facebook };

using SessionParams = std::map<std::string, std::string>;

class IOnlineSession {
public:
    virtual ~IOnlineSession() = default;

    virtual std::string UserId() const = 0;
    virtual std::string Username() const = 0;
    virtual std::string Token() const = 0;
    // The sign-in created the account.
    virtual bool IsCreated() const = 0;
    virtual bool IsExpired() const = 0;
    virtual SessionParams Params() const = 0;
};

class IOnlinePlayer {
public:
    virtual ~IOnlinePlayer() = default;

    virtual std::string Id() const = 0;
    // The account's username; the name that the player chose is in their PlayerInfo.
    virtual std::string Nickname() const = 0;
};

using OnlinePlayer = std::shared_ptr<const IOnlinePlayer>;
using OnlinePlayers = std::vector<OnlinePlayer>;

class IOnlineMatch {
public:
    virtual ~IOnlineMatch() = default;

    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    // As the server reported it at the join.
    virtual int Size() const = 0;
    virtual OnlinePlayer Self() const = 0;
    // Each user once, the local one too.
    virtual OnlinePlayers Players() const = 0;
};

class IOnlineMessage {
public:
    virtual ~IOnlineMessage() = default;

    virtual std::string MatchId() const = 0;
    virtual int ChannelId() const = 0;
    // Vouched for by the server, unlike the text.
    virtual std::string FromUserId() const = 0;
    virtual std::string Message() const = 0;

    // Missing members keep their defaults; nothing for a text that is not such a record.
    template <class T>
    std::optional<T> MessageAs() const {
        try {
            const Json json = Json::Parse(Message());
            return json.IsObject() ? std::optional(FromJson<T>(json)) : std::nullopt;
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
};

using OnlineSession = std::shared_ptr<const IOnlineSession>;
using OnlineMatch = std::shared_ptr<const IOnlineMatch>;

// Every operation returns at once. Its outcome comes as an event, on the main thread and in a later step.
class IOnlineClient {
public:
    virtual ~IOnlineClient() = default;

    // Null while there is none.
    virtual OnlineSession Session() const = 0;
    virtual OnlineMatch Match() const = 0;
    virtual OnlinePlayer Self() const = 0;
    virtual OnlinePlayers Players() const = 0;
    virtual MultiPlayer::ConnectionStatus ConnectionStatus() const = 0;
    virtual MultiPlayer::MatchStatus MatchStatus() const = 0;

    Event<const OnlineSession&> OnConnected;
    Event<> OnDisconnected;
    Event<const std::string&> OnConnectionError;
    Event<const OnlineMatch&> OnMatchCreated;
    Event<const OnlineMatch&> OnMatchJoined;
    // Never the local player. A player leaves when their last connection does; each new connection of theirs is a join.
    Event<const OnlinePlayers&> OnMatchPlayersLeave;
    Event<const OnlinePlayers&> OnMatchPlayersJoins;
    // Only from another member of the joined match, and only after that member has been reported.
    Event<const IOnlineMessage&> OnMatchMessageRecieved;

    // `socialId` is the id or token of the kind of sign-in; `username` is for an account that the sign-in creates.
    // A malformed address raises OnConnectionError before this returns.
    virtual void Connect(const std::string& server, const std::string& key, AuthType authType,
                         const std::string& socialId, const std::string& username = {}, bool isLoadUserInfo = true,
                         const SessionParams& param = {}) = 0;
    virtual void Disconnect() = 0;

    // Takes the place of a search that is still running. The match that it finds is joined at once.
    virtual void SearchForMatch(std::shared_ptr<PlayerInfo> selfInfo = nullptr,
                                std::optional<MatchFilter> filter = std::nullopt) = 0;
    // Wherever the search has got to, even into a match.
    virtual void CancelSearchMatch() = 0;
    virtual void CreateMatch() = 0;
    virtual void JoinMatch(const std::string& matchId) = 0;
    virtual void LeaveMatch() = 0;
    virtual void SendMatchMessage(int channel, const std::string& jsonMessage) = 0;
};

}  // namespace Golf::MultiPlayer
