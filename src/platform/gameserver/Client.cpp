/*
 * Signs players in over HTTP and sends requests on behalf of their sessions. The sign-ins meet in
 * Authenticate, which has RequestTokens fill a new Session. Requests for a session go through
 * SendAs, which first lets KeepFresh renew the tokens and then adds the current one. Tokens are
 * replaced inside the shared Session, so its other holders see the new ones too.
 */
#include "platform/gameserver/Client.h"

#include <stdexcept>

#include "platform/net/Base64.h"
#include "platform/net/Callbacks.h"

namespace Platform::GameServer {
namespace {

using namespace Engine;

// Leaves time for a request to arrive before its token ends: one that expires at 1000 is renewed
// from 990 on.
constexpr int REFRESH_EARLY_SECONDS = 10;
constexpr std::string_view NOT_AUTHORISED_CODE = "16";

// The code comes from the body as a number and is kept as text, so 16 becomes "16" and can be
// compared with NOT_AUTHORISED_CODE.
Failure ReadRefusal(int, const Json& body) {
    return {body["message"].AsString(), std::to_string(body["code"].AsInt())};
}

// Runs in the constructor's initialiser list, so a bad address throws before there is a client.
Url CheckedUrl(const std::string& address) {
    const auto url = Url::Parse(address);
    if (!url) throw std::invalid_argument("The game server's address is not an http or https address");
    return *url;
}

}  // namespace

// Basic authorisation encodes "user:password"; the key is the user and the password is empty,
// hence the bare colon.
Client::Client(const std::string& address, const std::string& serverKey)
    : url(CheckedUrl(address)), keyHeader("Authorization: Basic " + Base64::Encode(serverKey + ':')) {}

void Client::AuthenticateCustom(const std::string& id, const SignInOptions& options, Callback<SessionPtr> onDone) {
    Authenticate("custom?create=true", Json::Object{{"id", id}}, options, std::move(onDone));
}

void Client::AuthenticateDevice(const std::string& id, const SignInOptions& options, Callback<SessionPtr> onDone) {
    Authenticate("device?create=true", Json::Object{{"id", id}}, options, std::move(onDone));
}

void Client::AuthenticateFacebook(const std::string& token, const SignInOptions& options, Callback<SessionPtr> onDone) {
    Authenticate("facebook?create=true&sync=true", Json::Object{{"token", token}}, options, std::move(onDone));
}

void Client::GetUsers(const SessionPtr& session, const std::vector<std::string>& ids,
                      Callback<std::vector<User>> onDone) {
    std::string query;
    // Ids a and b give "?ids=a&ids=b".
    for (const std::string& id : ids) query += (query.empty() ? "?ids=" : "&ids=") + UrlEscape(id);
    const auto read = [](const Json& answer) { return FromJson<std::vector<User>>(answer["users"]); };
    SendAs(session, {.url = url.Origin() + "/v2/user" + query}, false, Reading(read, std::move(onDone)));
}

void Client::UpdateAccount(const SessionPtr& session, const AccountUpdate& update, Callback<Done> onDone) {
    Json body = ToJson(update);
    // A field without a value is removed, not sent as null. Empty text stays in, since it means
    // erase.
    std::erase_if(body.AsObject(), [](const auto& member) { return member.second.IsNull(); });
    SendAs(session, HttpRequest::WithJson("PUT", url.Origin() + "/v2/account", body), false,
           IgnoringValue(std::move(onDone)));
}

void Client::KeepFresh(const SessionPtr& session, bool isRefused, Callback<Done> onDone) {
    if (!isRefused && !session->IsExpired(REFRESH_EARLY_SECONDS)) {
        // Even with nothing to renew, the answer is posted for later, so onDone does not run
        // inside this call.
        return MainThread::Post(WhileAlive(this, [onDone] { onDone(Done()); }));
    }
    RequestTokens(PostWithKey("/v2/account/session/refresh", Json::Object{{"token", session->refreshToken}}), session,
                  [this, session, onDone](const Result<Done>& refreshed) {
                      // This code means that the refresh token is no longer accepted, so the
                      // stored sign-in is repeated. Success and other failures, such as a lost
                      // connection, go to the caller as they are.
                      if (refreshed || refreshed.failure().code != NOT_AUTHORISED_CODE) return onDone(refreshed);
                      RequestTokens(session->signIn, session, onDone);
                  });
}

void Client::Authenticate(const std::string& kindAndQuery, Json body, const SignInOptions& options,
                          Callback<SessionPtr> onDone) {
    std::string path = "/v2/account/authenticate/" + kindAndQuery;
    // Joined with "&" because `kindAndQuery` has to contain a "?" already, as it does for each
    // sign-in above.
    if (!options.username.empty()) path += "&username=" + UrlEscape(options.username);
    if (!options.variables.empty()) body.Set("vars", ToJson(options.variables));

    const auto session = std::make_shared<Session>();
    // Kept in the session so that KeepFresh can repeat it later.
    session->signIn = PostWithKey(path, body);
    RequestTokens(session->signIn, session, [session, onDone](const Result<Done>& signedIn) {
        if (!signedIn) return onDone(signedIn.failure());
        onDone(session);
    });
}

void Client::RequestTokens(HttpRequest request, const SessionPtr& session, Callback<Done> onDone) {
    const auto adopt = [session](const Json& answer) {
        session->Adopt(answer);
        return Done();
    };
    Http::SendForJson(std::move(request), ReadRefusal, WhileAlive(this, Reading(adopt, std::move(onDone))));
}

void Client::SendAs(const SessionPtr& session, HttpRequest request, bool isRetry, Callback<Json> onDone) {
    const auto onAnswer = WhileAlive(this, [=, this](const Result<Json>& answer) {
        // A refused request is sent once more with renewed tokens. `isRetry` stops a second
        // refusal from starting another round; that one goes to the caller.
        if (!answer && answer.failure().code == NOT_AUTHORISED_CODE && !isRetry)
            return SendAs(session, request, true, onDone);
        onDone(answer);
    });
    KeepFresh(session, isRetry, [=](const Result<Done>& fresh) {
        if (!fresh) return onDone(fresh.failure());
        // The header goes on a copy, so a retry starts from the plain request and does not carry
        // the old token. The token is read only now, after KeepFresh may have changed it.
        HttpRequest authorised = request;
        authorised.headers.push_back("Authorization: Bearer " + session->token());
        Http::SendForJson(std::move(authorised), ReadRefusal, onAnswer);
    });
}

HttpRequest Client::PostWithKey(const std::string& path, const Json& body) const {
    auto request = HttpRequest::WithJson("POST", url.Origin() + path, body);
    request.headers.push_back(keyHeader);
    return request;
}

}  // namespace Platform::GameServer
