/*
 * Exchanges JSON envelopes with the game server over one WebSocket. Open renews the session
 * through the client, then connects. Request numbers a message and keeps its callback in
 * `unanswered` until OnMessage finds the same "cid" in an answer; other messages go to OnEvent.
 * `state` guards it all: Send works only while it is Open, and OnEnd or FailToConnect sets it back
 * to Closed.
 */
#include "platform/gameserver/Socket.h"

#include "engine/core/Log.h"
#include "platform/net/Base64.h"
#include "platform/net/Callbacks.h"

namespace Platform::GameServer {
namespace {

using namespace Engine;

// The server closes the connection over a longer one.
constexpr std::size_t MAX_MESSAGE_BYTES = 4096;
constexpr int NOT_AUTHORISED = 401;

// Takes a copy, because a handler may destroy the socket.
template <class... Parameters, class... Args>
void Raise(std::function<void(Parameters...)> handler, const Args&... args) {
    if (handler) handler(args...);
}

// An envelope with an "error" becomes a Failure, its numeric code turned into text; without one it
// passes through whole.
Result<Json> ReadAnswer(const Json& envelope) {
    const Json& error = envelope["error"];
    if (error.IsNull()) return envelope;
    return Failure{TextOrEmpty(error["message"]), std::to_string(FromJson<int>(error["code"]))};
}

Match ReadMatch(const Json& envelope) {
    return FromJson<Match>(envelope["match"]);
}

}  // namespace

Socket::Socket(std::shared_ptr<Client> client, Events events) : client(std::move(client)), events(std::move(events)) {}

void Socket::Connect(const SessionPtr& session, std::function<void(const Failure&)> onFailure) {
    // Set before Open, whose callbacks give up unless they still find Connecting.
    state = State::Connecting;
    onConnectFailure = std::move(onFailure);
    Open(session, false);
}

void Socket::Close(std::function<void()> onDone) {
    if (state == State::Closed || state == State::Connecting) {
        // Nothing has opened, so onClosed is not raised. A renewal still under way in Open finds
        // Closed and stops there.
        state = State::Closed;
        connection.reset();
        return MainThread::Post(WhileAlive(this, std::move(onDone)));
    }
    state = State::Closing;
    // OnEnd raises this once the connection has ended. Another Close in the meantime adds its own
    // callback to the same event.
    onCloseDone.Add(std::move(onDone));
    connection->Close();
}

void Socket::AddMatchmaker(const MatchmakerSearch& search, Callback<std::string> onDone) {
    Json message = ToJson(search);
    // Property maps without entries are left out of the message.
    std::erase_if(message.AsObject(), [](const auto& member) { return member.second == Json(Json::Object()); });
    const auto read = [](const Json& envelope) { return envelope["matchmaker_ticket"]["ticket"].AsString(); };
    Request("matchmaker_add", std::move(message), Reading(read, std::move(onDone)));
}

void Socket::RemoveMatchmaker(const std::string& ticket, Callback<Done> onDone) {
    Request("matchmaker_remove", Json::Object{{"ticket", ticket}}, IgnoringValue(std::move(onDone)));
}

void Socket::CreateMatch(Callback<Match> onDone) {
    Request("match_create", Json::Object(), Reading(ReadMatch, std::move(onDone)));
}

void Socket::JoinMatch(const Matched& matched, Callback<Match> onDone) {
    Request("match_join", Json::Object{{"token", matched.token}}, Reading(ReadMatch, std::move(onDone)));
}

void Socket::JoinMatch(const std::string& matchId, Callback<Match> onDone) {
    Request("match_join", Json::Object{{"match_id", matchId}}, Reading(ReadMatch, std::move(onDone)));
}

void Socket::LeaveMatch(const std::string& matchId, Callback<Done> onDone) {
    Request("match_leave", Json::Object{{"match_id", matchId}}, IgnoringValue(std::move(onDone)));
}

Result<Done> Socket::SendMatchState(const std::string& matchId, std::int64_t opCode, std::string_view bytes) {
    // MatchState::ReadJson takes back the same forms. Base64 turns 3 bytes into 4 characters, so
    // 3072 bytes already fill 4096, and with the envelope around them Send refuses the message.
    const Json message =
        Json::Object{{"match_id", matchId}, {"op_code", std::to_string(opCode)}, {"data", Base64::Encode(bytes)}};
    // Has no "cid", so no callback waits for an answer.
    return Send(Json::Object{{"match_data_send", message}});
}

void Socket::Open(const SessionPtr& session, bool isRetry) {
    const auto onOpen = [this] {
        // Set before the event, so that a handler of onConnected can send at once.
        state = State::Open;
        Raise(events.onConnected);
    };
    const auto onEnd = [this, session, isRetry](const SocketEnd& end) {
        // Once the connection has opened, its end belongs to OnEnd; before that it is a failed
        // attempt.
        if (state != State::Connecting) return OnEnd(end);
        const bool isRefused = end.kind == SocketEnd::Kind::Refused && end.code == NOT_AUTHORISED;
        // The server may refuse a token that still looks valid here. The second attempt makes
        // KeepFresh renew it regardless of the clock, and a second refusal is final.
        if (isRefused && !isRetry) return Open(session, true);
        FailToConnect({end.message, "", !isRefused});
    };
    client->KeepFresh(session, isRetry, WhileAlive(this, [=, this](const Result<Done>& fresh) {
                          // Close may have been called while the tokens were being renewed.
                          if (state != State::Connecting) return;
                          if (!fresh) return FailToConnect(fresh.failure());
                          Url url = client->address();
                          url.target = "/ws?lang=en&status=false&token=" + UrlEscape(session->token());
                          connection = std::make_unique<WebSocket>(
                              url, CONNECT_TIMEOUT,
                              WebSocket::Events{onOpen, std::bind_front(&Socket::OnMessage, this), onEnd});
                      }));
}

void Socket::FailToConnect(const Failure& failure) {
    state = State::Closed;
    Raise(onConnectFailure, failure);
}

void Socket::OnMessage(const std::string& text) {
    try {
        const Json envelope = Json::Parse(text);
        const Result<Json> answer = ReadAnswer(envelope);
        // The request is taken out before its callback runs, so it is answered once, and the
        // callback may destroy the socket, as nothing here is touched afterwards. Numbers start at
        // "1", so an empty "cid" matches no request.
        if (const auto request = unanswered.extract(TextOrEmpty(envelope["cid"]))) return request.mapped()(answer);
        if (!answer) return Log::Warning("[GameServer] A message was refused: {}", answer.failure().message);
        OnEvent(envelope);
    } catch (const JsonError& error) {
        Log::Warning("[GameServer] Ignored a message that could not be read: {}", error.what());
    }
}

// Newer servers have more events than these.
void Socket::OnEvent(const Json& envelope) const {
    // This `state` is the match data and hides the member of that name.
    if (const Json* state = envelope.Find("match_data"))
        return Raise(events.onMatchState, FromJson<MatchState>(*state));
    if (const Json* change = envelope.Find("match_presence_event"))
        return Raise(events.onPresence, FromJson<PresenceEvent>(*change));
    if (const Json* matched = envelope.Find("matchmaker_matched"))
        return Raise(events.onMatched, FromJson<Matched>(*matched));
}

void Socket::OnEnd(const SocketEnd& end) {
    state = State::Closed;
    // Callbacks below may destroy the socket, so the handle is checked before each further step.
    // Unanswered requests fail first, then onClosed or onError is raised, and last the callbacks
    // of Close.
    const Handle<Socket> self(this);
    // The map is moved into the loop, so it outlives the socket and is not disturbed by what a
    // callback does to `unanswered`.
    for (const auto& [cid, onDone] : std::exchange(unanswered, {})) {
        if (self) onDone(Unreachable(end.message));
    }
    if (self) end.kind == SocketEnd::Kind::Closed ? Raise(events.onClosed) : Raise(events.onError, end.message);
    if (self) std::exchange(onCloseDone, {}).Raise();
}

void Socket::Request(const char* type, Json message, Callback<Json> onDone) {
    const std::string cid = std::to_string(++requestCount);
    // The first request might read {"cid": "1", "match_create": {}}.
    const Result<Done> sent = Send(Json::Object{{"cid", cid}, {type, std::move(message)}});
    // Reported later, so that onDone does not run before Request has returned.
    if (!sent) return FailLater<Json>(WhileAlive(this, std::move(onDone)), sent.failure());
    unanswered[cid] = std::move(onDone);
}

Result<Done> Socket::Send(const Json& envelope) {
    // Closing is refused too. Past this line `connection` is set, since only its own onOpen makes
    // the state Open.
    if (state != State::Open) return Unreachable(NOT_CONNECTED);
    std::string text = envelope.Dump();
    // Measured on the whole envelope. Refusing here loses one message, while sending it would cost
    // the connection.
    if (text.size() > MAX_MESSAGE_BYTES) return Failure{"The message is too long for the server"};
    connection->Send(std::move(text));
    return Done();
}

}  // namespace Platform::GameServer
