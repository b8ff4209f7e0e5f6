#include "server/game/AccountService.h"

#include "server/cloud/ProviderProfile.h"
#include "server/common/Base64.h"
#include "server/common/Crypto.h"

namespace Server {
namespace {

struct ErrorKind {
    int status;
    int code;
};
constexpr ErrorKind BAD_INPUT{400, 3};
constexpr ErrorKind NOT_AUTHORISED{401, 16};
constexpr ErrorKind NOT_FOUND{404, 5};
constexpr ErrorKind CONFLICT{409, 6};
constexpr ErrorKind INTERNAL{500, 13};
constexpr ErrorKind TOO_MANY{429, 8};

constexpr std::size_t MIN_CUSTOM_ID_BYTES = 6;
constexpr std::size_t MIN_DEVICE_ID_BYTES = 10;
constexpr std::size_t MAX_NAME_BYTES = 128;
constexpr std::size_t MAX_FIELD_CHARACTERS = 255;
constexpr std::size_t MAX_AVATAR_CHARACTERS = 512;

HttpResponse Error(ErrorKind kind, const std::string& message) {
    return {kind.status, ToText({{"code", kind.code}, {"message", message}})};
}

Json Body(const HttpRequest& request) {
    auto body = ParseJson(request.body.empty() ? "{}" : request.body);
    if (!body || !body->is_object()) throw Error(BAD_INPUT, "unexpected EOF");
    return std::move(*body);
}

Json Vars(const Json& body) {
    const Json& vars = Member(body, "vars");
    return vars.is_null() ? vars : Json(vars.get<std::map<std::string, std::string>>());
}

std::string CheckedId(const std::string& label, const std::string& id, std::size_t minBytes) {
    if (id.empty()) throw Error(BAD_INPUT, label + " ID is required.");
    if (HasControlCharacter(id) || id.find(' ') != id.npos) {
        throw Error(BAD_INPUT, label + " ID invalid, no spaces or control characters allowed.");
    }
    if (id.size() < minBytes || id.size() > MAX_NAME_BYTES) {
        throw Error(BAD_INPUT, label + " ID invalid, must be " + std::to_string(minBytes) + "-128 bytes.");
    }
    return id;
}

std::string LoginId(std::string_view kind, const Json& body) {
    if (kind == "custom") return CheckedId("Custom", TextMember(body, "id"), MIN_CUSTOM_ID_BYTES);
    if (kind == "device") return CheckedId("Device", TextMember(body, "id"), MIN_DEVICE_ID_BYTES);
    if (kind != "facebook") throw Error(NOT_FOUND, "Not Found");

    const std::string token = TextMember(body, "token");
    if (token.empty()) throw Error(BAD_INPUT, "Facebook access token is required.");
    const auto profile = ProviderProfile::FromToken("facebook.com", token);
    if (!profile) throw Error(NOT_AUTHORISED, "Could not authenticate Facebook profile.");
    return profile->identity.subject;
}

void CheckUsername(const std::string& username) {
    if (username.empty() || username.size() > MAX_NAME_BYTES)
        throw Error(BAD_INPUT, "Username invalid, must be 1-128 bytes.");
    if (HasControlCharacter(username))
        throw Error(BAD_INPUT, "Username invalid, no spaces or control characters allowed.");
}

}  // namespace

AccountService::AccountService(PlayerAccounts& players, const GameTokens& tokens, std::string serverKey,
                               RateLimit signInLimit, const Clock& intervalClock)
    : players(players), tokens(tokens), serverKey(std::move(serverKey)), signIns(signInLimit, intervalClock) {}

HttpResponse AccountService::Handle(const HttpRequest& request) {
    try {
        return {200, ToText(WithoutZeros(Route(request)))};
    } catch (const Json::type_error&) {
        return Error(BAD_INPUT, "A member has the wrong type.");
    }
}

Json AccountService::Route(const HttpRequest& request) {
    const std::string route = request.method + ' ' + request.path;
    if (const auto kind = After(route, "POST /v2/account/authenticate/")) return Authenticate(*kind, request);
    if (route == "POST /v2/account/session/refresh") return Refresh(request);
    if (route == "GET /v2/user") return FindUsers(request);
    if (route == "PUT /v2/account") return UpdateAccount(request);
    throw Error(NOT_FOUND, "Not Found");
}

Json AccountService::Authenticate(std::string_view kind, const HttpRequest& request) {
    if (!signIns.Take(request.peer)) throw Error(TOO_MANY, "Too many sign-ins from this address, try again later.");
    RequireServerKey(request);
    const Json body = Body(request);
    const std::string loginId = LoginId(kind, body);
    const Json vars = Vars(body);
    const std::string username = request.query.Get("username");
    if (!username.empty()) CheckUsername(username);

    if (const auto account = players.FindByLogin(kind, loginId)) return Session(*account, signInIds.Uuid(), vars);
    if (request.query.Get("create") == "false") throw Error(NOT_FOUND, "User account not found.");
    if (players.IsUsernameTaken(username)) throw Error(CONFLICT, "Username is already in use.");

    Json answer = Session(players.Create(kind, loginId, username), signInIds.Uuid(), vars);
    answer["created"] = true;
    return answer;
}

Json AccountService::Refresh(const HttpRequest& request) {
    RequireServerKey(request);
    const Json body = Body(request);
    const std::string token = TextMember(body, "token");
    if (token.empty()) throw Error(BAD_INPUT, "Refresh token is required.");
    const auto claims = tokens.refresh.Verify(token);
    const auto account = claims ? players.FindById(TextMember(*claims, "uid")) : std::nullopt;
    if (!account) throw Error(NOT_AUTHORISED, "Refresh token invalid or expired.");

    const Json vars = Vars(body);
    return Session(*account, TextMember(*claims, "tid"), vars.empty() ? Member(*claims, "vrs") : vars);
}

Json AccountService::FindUsers(const HttpRequest& request) {
    Caller(request);
    Json users;
    for (const std::string& id : request.query.GetAll("ids")) {
        if (!IsUuid(id)) throw Error(BAD_INPUT, "ID '" + id + "' is not a valid system ID.");
        const auto user = players.FindById(ToLower(id));
        if (!user) continue;
        users.push_back(WithoutZeros({{"id", user->id},
                                      {"username", user->username},
                                      {"display_name", user->displayName},
                                      {"avatar_url", user->avatarUrl},
                                      {"lang_tag", "en"},
                                      {"location", user->location},
                                      {"metadata", "{}"},
                                      {"create_time", user->createTime},
                                      {"update_time", user->updateTime}}));
    }
    return {{"users", users}};
}

Json AccountService::UpdateAccount(const HttpRequest& request) {
    const PlayerAccount before = Caller(request);
    const Json body = Body(request);

    PlayerAccount account = before;
    bool hasFields = false;
    const auto take = [&](const char* name, std::string& field) {
        if (Member(body, name).is_null()) return;
        field = TextMember(body, name);
        hasFields = true;
    };
    take("username", account.username);
    take("display_name", account.displayName);
    take("avatar_url", account.avatarUrl);
    take("location", account.location);

    if (!hasFields) throw Error(BAD_INPUT, "No fields to update.");
    CheckUsername(account.username);
    if (account.username != before.username && players.IsUsernameTaken(account.username)) {
        throw Error(BAD_INPUT, "Username is already in use.");
    }
    if (CountCharacters(account.displayName) > MAX_FIELD_CHARACTERS ||
        CountCharacters(account.location) > MAX_FIELD_CHARACTERS ||
        CountCharacters(account.avatarUrl) > MAX_AVATAR_CHARACTERS) {
        throw Error(INTERNAL, "Error while trying to update account.");
    }
    players.Update(account);
    return Json::object();
}

void AccountService::RequireServerKey(const HttpRequest& request) const {
    const std::string header = request.Header("authorization");
    if (header.empty()) throw Error(NOT_AUTHORISED, "Server key required");
    const auto credentials = Base64::Decode(After(header, "Basic ").value_or(""));
    if (!credentials || !Crypto::SecretsMatch(*credentials, serverKey + ':'))
        throw Error(NOT_AUTHORISED, "Server key invalid");
}

PlayerAccount AccountService::Caller(const HttpRequest& request) {
    const std::string header = request.Header("authorization");
    const auto claims = tokens.access.Verify(After(header, "Bearer ").value_or(""));
    const auto account = claims ? players.FindById(TextMember(*claims, "uid")) : std::nullopt;
    if (!account) throw Error(NOT_AUTHORISED, "Auth token invalid");
    return *account;
}

Json AccountService::Session(const PlayerAccount& account, const std::string& signInId, const Json& vars) const {
    const Json claims =
        WithoutZeros({{"tid", signInId}, {"uid", account.id}, {"usn", account.username}, {"vrs", vars}});
    return {{"token", tokens.access.Issue(claims)}, {"refresh_token", tokens.refresh.Issue(claims)}};
}

}  // namespace Server
