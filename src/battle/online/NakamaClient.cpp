#include "battle/online/NakamaClient.h"

#include "platform/net/Callbacks.h"

namespace Golf::MultiPlayer {

namespace GameServer = Platform::GameServer;
using Platform::Result;
using Platform::WhileAlive;

void NakamaClient::Start() {
    StartCoroutine(ThreadDispatcher());
}

void NakamaClient::OnApplicationQuit() {
    Disconnect();
}

Routine NakamaClient::ThreadDispatcher() {
    while (true) {
        mainThreadActions.Drain();
        co_await NextFrame();
    }
}

void NakamaClient::Connect(const std::string& server, const std::string& key, AuthType authType,
                           const std::string& socialId, const std::string& username, bool isLoadUserInfo,
                           const SessionParams& param) {
    try {
        nakamaClient = std::make_shared<GameServer::Client>(server, key);
    } catch (const std::invalid_argument& error) {
        return OnConnectionError.Raise(error.what());
    }
    // What the old socket still owed will never come.
    nakamaSocket.reset();
    if (matchStatus == MatchStatus::Leaving) ResetMatch();
    if (matchStatus == MatchStatus::Joining) FailJoin(GameServer::NOT_CONNECTED);

    Log("Authorizing...");
    connectionStatus = ConnectionStatus::Connecting;
    const auto onAnswer = [this, attempt = ++connectionAttempt, isLoadUserInfo](const SessionResult& signedIn) {
        if (attempt == connectionAttempt) OnAuthenticated(signedIn, isLoadUserInfo);
    };
    Authenticate(authType, socialId, {username, param}, WhileAlive(this, onAnswer));

    StopCoroutine(timeout);
    timeout = StartCoroutine(SocketConnectionTimeout());
}

// The attempt goes on regardless, and a late success still reports itself.
Routine NakamaClient::SocketConnectionTimeout() {
    co_await Seconds(CONNECTION_TIMEOUT);
    if (connectionStatus != ConnectionStatus::Connecting) co_return;
    LogError("Connection Error - Timeout after {} sec", CONNECTION_TIMEOUT);
    FailConnection("Connection timeout");
}

void NakamaClient::Authenticate(AuthType authType, const std::string& socialId,
                                const GameServer::SignInOptions& options,
                                Platform::Callback<GameServer::SessionPtr> onDone) {
    switch (authType) {
        case AuthType::CustomID: return nakamaClient->AuthenticateCustom(socialId, options, std::move(onDone));
        case AuthType::DeviceID: return nakamaClient->AuthenticateDevice(socialId, options, std::move(onDone));
        case AuthType::Facebook: return nakamaClient->AuthenticateFacebook(socialId, options, std::move(onDone));
    }
    Platform::FailLater(std::move(onDone), {"Session = null"});
}

void NakamaClient::OnAuthenticated(const SessionResult& signedIn, bool isLoadUserInfo) {
    if (!signedIn) return FailSignIn(signedIn.failure());
    session = std::make_shared<NakamaSession>(*signedIn);
    Log("Authorized! ID = {}.  New User created = {}", session->UserId(), Log::Bool(session->IsCreated()));

    if (!isLoadUserInfo) {
        PlayerInfo profile;
        profile.UserId = session->UserId();
        profile.Nickname = session->Username();
        return ConnectSocket(profile);
    }
    GetPlayerInfoAsync(session->UserId(),
                       [this, attempt = connectionAttempt](const Result<std::optional<PlayerInfo>>& profile) {
                           if (attempt != connectionAttempt) return;
                           if (!profile) return FailSignIn(profile.failure());
                           if (!*profile) return FailSignIn({"The server has no profile for this account"});
                           ConnectSocket(**profile);
                       });
}

void NakamaClient::ConnectSocket(const PlayerInfo& profile) {
    selfInfo = std::make_shared<PlayerInfo>(profile);
    Log("Self Info = {}", selfInfo->ToString());

    Log("Socket: Connecting...");
    nakamaSocket = std::make_unique<GameServer::Socket>(
        nakamaClient, GameServer::Socket::Events{std::bind_front(&NakamaClient::OnSocketConnected, this),
                                                 std::bind_front(&NakamaClient::OnSocketClosed, this),
                                                 std::bind_front(&NakamaClient::OnSocketError, this),
                                                 std::bind_front(&NakamaClient::OnSocketMatched, this),
                                                 std::bind_front(&NakamaClient::OnSocketMatchPresence, this),
                                                 std::bind_front(&NakamaClient::OnSocketRecievedMesage, this)});
    nakamaSocket->Connect(session->InternalSession(), std::bind_front(&NakamaClient::FailSignIn, this));
}

void NakamaClient::OnSocketConnected() {
    Log("Socket: Connected!");
    connectionStatus = ConnectionStatus::Connected;
    Queue(&OnConnected, Session());
}

void NakamaClient::OnSocketClosed() {
    Log("Socket: Closed!");
    connectionStatus = ConnectionStatus::Disconnected;
    Queue(&OnDisconnected);
}

void NakamaClient::OnSocketError(const std::string& message) {
    LogError("Socket: OnError - {}", message);
    FailConnection(message);
}

void NakamaClient::FailSignIn(const Platform::Failure& failure) {
    LogError("Authorizing Error! {}", failure.message);
    FailConnection(failure.message);
}

void NakamaClient::FailConnection(const std::string& message) {
    connectionStatus = ConnectionStatus::Disconnected;
    Queue(&OnConnectionError, message);
}

void NakamaClient::Disconnect() {
    if (connectionStatus != ConnectionStatus::Connected) return;
    Log("Socket: Disconnecting...");
    connectionStatus = ConnectionStatus::Disconnecting;
    nakamaSocket->Close([this] {
        ResetConnection();
        Log("Socket: Disconnected!");
    });
}

void NakamaClient::ResetConnection() {
    ResetMatch();
    connectionStatus = ConnectionStatus::Disconnected;
    nakamaSocket.reset();
    nakamaClient.reset();
    session.reset();
    selfInfo.reset();
}

}  // namespace Golf::MultiPlayer
