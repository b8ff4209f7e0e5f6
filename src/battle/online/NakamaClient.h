#pragma once

#include <set>

#include "battle/online/BotTable.h"
#include "battle/online/NakamaMatch.h"
#include "battle/online/NakamaSession.h"
#include "engine/core/MainThread.h"
#include "engine/scene/GameObject.h"

namespace Golf::MultiPlayer {

// The online client for a game server that speaks the Nakama protocol. It never retries by itself, and a lost
// connection leaves the match and the bots as they are, for the caller to connect and join again.
//
// The network's threads stay behind Platform::GameServer, so all state here is the main thread's and needs no lock.
// The connection is in NakamaClient.cpp; the search, the match, profiles and bots each have a file beside it.
// IsDebug(), Log and LogError come from NakamaLog.
class NakamaClient final : public Component, public IOnlineClient, public Nakama::NakamaLog {
public:
    using ProfileCallback = std::function<void(const PlayerInfo&)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using BotCallback = std::function<void(Nakama::NakamaBot&)>;

    static constexpr float CONNECTION_TIMEOUT = 5;  // seconds

    // The client is then out of any match again.
    Event<const std::string&> OnMatchJoinError;

    OnlineSession Session() const override { return session; }
    OnlineMatch Match() const override { return match; }
    OnlinePlayer Self() const override { return match ? match->Self() : nullptr; }
    OnlinePlayers Players() const override { return match ? match->Players() : OnlinePlayers(); }
    MultiPlayer::ConnectionStatus ConnectionStatus() const override { return connectionStatus; }
    MultiPlayer::MatchStatus MatchStatus() const override { return matchStatus; }
    // The client's own profile object, not a copy; null before the first sign-in.
    const std::shared_ptr<PlayerInfo>& SelfInfo() const { return selfInfo; }

    // Takes the place of an earlier attempt or connection, which reports nothing more.
    void Connect(const std::string& server, const std::string& key, AuthType authType, const std::string& socialId,
                 const std::string& username = {}, bool isLoadUserInfo = true,
                 const SessionParams& param = {}) override;
    void Disconnect() override;

    void SearchForMatch(std::shared_ptr<PlayerInfo> selfInfo = nullptr,
                        std::optional<MatchFilter> filter = std::nullopt) override;
    void CancelSearchMatch() override;
    void CreateMatch() override;
    void JoinMatch(const std::string& matchId) override;
    void LeaveMatch() override;
    void SendMatchMessage(int channel, const std::string& jsonMessage) override;

    // One of the two callbacks runs. In an update, an empty text keeps its value.
    void GetPlayerInfo(const std::string& id, ProfileCallback OnSuccess = {}, ErrorCallback OnFail = {});
    void UpdateMyPlayerInfo(const std::string& Nickname = {}, const std::string& avatarUrl = {},
                            const std::string& region = {}, ProfileCallback OnSuccess = {}, ErrorCallback OnFail = {});
    // Without a profile for an id that nobody has. Needs a session.
    void GetPlayerInfoAsync(const std::string& id, Platform::Callback<std::optional<PlayerInfo>> onDone);

    // Starts a bot that answers the running search, in the place of one that has not got there yet. `onConnected`
    // runs when both are in the match, just before OnMatchJoined. The bot is closed if the search ends otherwise.
    void ConnectBotToSelf(const std::string& customBotID, const std::string& botName = {},
                          const SessionParams& vars = {}, BotCallback onConnected = {}, ErrorCallback onError = {});
    // Gives up on a bot that has not joined yet, and closes it.
    void CancelPendingBot();
    // By its server user id; null until it has joined.
    Nakama::NakamaBot* GetBot(const std::string& botId) const { return bots.Find(botId); }
    void SendMessageFromBot(const std::string& botId, int channel, const std::string& message);
    void DisconnectBotPlayer(const std::string& botId);
    void ResetBots() { bots.CloseAll(); }

    // From any thread.
    void InvokeInMainThread(std::function<void()> action) { mainThreadActions.Post(std::move(action)); }

    void Start() override;
    void OnApplicationQuit() override;

private:
    using SessionResult = Platform::Result<Platform::GameServer::SessionPtr>;
    using MatchResult = Platform::Result<Platform::GameServer::Match>;

    // What has come from the server since a join was asked for.
    struct Join {
        std::string matchId;  // when by id
        bool isWithPendingBot = false;
        std::optional<Platform::GameServer::Match> answer;
        std::vector<std::function<void()>> earlyEvents;
    };

    // Raises an event, or runs a callback, in the dispatcher's next step.
    template <class Listener, class... Args>
    void Queue(Listener listener, Args... args) {
        InvokeInMainThread([=] {
            if constexpr (std::is_pointer_v<Listener>) {
                listener->Raise(args...);
            } else if (listener) {
                listener(args...);
            }
        });
    }

    Routine ThreadDispatcher();
    Routine SocketConnectionTimeout();
    void Authenticate(AuthType authType, const std::string& socialId,
                      const Platform::GameServer::SignInOptions& options,
                      Platform::Callback<Platform::GameServer::SessionPtr> onDone);
    void OnAuthenticated(const SessionResult& signedIn, bool isLoadUserInfo);
    void ConnectSocket(const PlayerInfo& profile);
    void OnSocketConnected();
    void OnSocketClosed();
    void OnSocketError(const std::string& message);
    void FailSignIn(const Platform::Failure& failure);
    void FailConnection(const std::string& message);
    void ResetConnection();

    void OnSocketMatched(const Platform::GameServer::Matched& matched);
    Platform::Callback<Platform::GameServer::Match> BeginJoin(Join join);
    void OnSocketMatchJoined(const MatchResult& answer);
    void CompleteJoin();
    void AbandonJoin();
    void FailJoin(const std::string& message);
    void OnSocketMatchPresence(const Platform::GameServer::PresenceEvent& event);
    void OnSocketRecievedMesage(const Platform::GameServer::MatchState& state);
    void WithdrawTicket(const std::string& ticketId, std::function<void()> onDone = {});
    void LeaveMatchById(const std::string& matchId, std::function<void()> onDone = {});
    std::function<void()> BeginLeaving();
    void ResetMatch();

    void FailProfile(const ErrorCallback& onFail, const std::string& message);
    void ReportProfile(const ProfileCallback& onSuccess, const PlayerInfo& profile);
    Nakama::NakamaBot* RequireBot(const std::string& botId) const;

    ActionQueue mainThreadActions;
    RoutineHandle timeout;
    MultiPlayer::ConnectionStatus connectionStatus = ConnectionStatus::Disconnected;
    int connectionAttempt = 0;  // answers to an earlier one are dropped
    std::shared_ptr<Platform::GameServer::Client> nakamaClient;
    std::unique_ptr<Platform::GameServer::Socket> nakamaSocket;
    std::shared_ptr<NakamaSession> session;
    std::shared_ptr<PlayerInfo> selfInfo;

    MultiPlayer::MatchStatus matchStatus = MatchStatus::NoMatch;
    int matchAttempt = 0;  // counts searches, joins and leaves; what an earlier one gains is given back
    std::optional<MatchFilter> matchFilter;
    std::string nakamaMatchTicket;
    std::set<std::string> withdrawnTickets;  // a match for one may still be on its way
    std::optional<Join> joining;
    std::shared_ptr<Nakama::NakamaMatch> match;

    Nakama::BotTable bots;
    BotCallback onPendingBotConnected;
};

}  // namespace Golf::MultiPlayer
