#include "server/cloud/AuthService.h"

#include <cstdio>

#include "server/cloud/CloudError.h"
#include "server/common/Crypto.h"

namespace Server {
namespace {

constexpr std::string_view ACCOUNTS_PATH = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr std::string_view REFRESH_PATH = "/securetoken.googleapis.com/v1/token";
constexpr const char* PROJECT_ID = "minigolf-local";
constexpr std::size_t MIN_PASSWORD_LENGTH = 6;
constexpr std::size_t MAX_TEXT_BYTES = 256;

bool IsEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    return text.size() <= MAX_TEXT_BYTES && at != text.npos && at == text.rfind('@') && at > 0 && at + 1 < text.size();
}

Json Describe(const CloudAccount& account) {
    Json providers = Json::array();
    const auto addProvider = [&](const std::string& provider, const std::string& id) {
        providers.push_back({{"providerId", provider}, {"rawId", id}, {"federatedId", id}});
    };
    if (!account.passwordHash.empty()) addProvider("password", account.email);
    for (const Identity& identity : account.identities) addProvider(identity.provider, identity.subject);

    return WithoutZeros({{"localId", account.id},
                         {"email", account.email},
                         {"displayName", account.displayName},
                         {"providerUserInfo", providers},
                         {"createdAt", std::to_string(account.createdAtMs)},
                         {"lastLoginAt", std::to_string(account.lastLoginAtMs)}});
}

void AddProfile(CloudAccount& account, const ProviderProfile& profile) {
    account.identities.push_back(profile.identity);
    if (account.email.empty()) account.email = profile.email;
    if (account.displayName.empty()) account.displayName = profile.name;
}

}  // namespace

AuthService::AuthService(CloudAccounts& accounts, const CloudTokens& tokens, Clock clock, int passwordIterations)
    : accounts(accounts), tokens(tokens), clock(std::move(clock)), passwordIterations(passwordIterations) {}

std::optional<HttpResponse> AuthService::Handle(const HttpRequest& request) {
    const std::string path = PercentDecode(request.path);
    const auto operation = After(path, ACCOUNTS_PATH);
    if (!operation && path != REFRESH_PATH) return std::nullopt;

    RequireApiKey(request.query.Get("key"));
    if (request.method != "POST") return CloudError("Method Not Allowed", 405);
    try {
        return HttpResponse{
            200, ToText(operation ? Run(*operation, RequireJsonObject(request)) : Refresh(Form(request.body)))};
    } catch (const Json::type_error&) {
        return CloudError("Invalid JSON payload received.");
    }
}

Json AuthService::Run(std::string_view operation, const Json& body) {
    if (operation == "signUp") return SignUp(body);
    if (operation == "signInWithPassword") return SignInWithPassword(body);
    if (operation == "signInWithIdp") return SignInWithIdp(body);
    if (operation == "signInWithGameCenter") return SignInWithGameCenter(body);
    if (operation == "update") return Update(body);
    if (operation == "lookup") return {{"users", Json::array({Describe(Caller(body))})}};
    throw CloudError("Not Found", 404);
}

Json AuthService::SignUp(const Json& body) {
    const bool isLink = !TextMember(body, "idToken").empty();
    const std::string email = ToLower(TextMember(body, "email"));
    const std::string password = TextMember(body, "password");
    CloudAccount account = isLink ? Caller(body) : accounts.Make(clock().count());
    if (!isLink && email.empty() && password.empty()) return SignIn(account, "anonymous");

    if (!IsEmail(email)) throw CloudError("INVALID_EMAIL");
    if (accounts.FindByEmail(email)) throw CloudError("EMAIL_EXISTS");
    if (CountCharacters(password) < MIN_PASSWORD_LENGTH) {
        throw CloudError("WEAK_PASSWORD : Password should be at least 6 characters");
    }
    account.email = email;
    account.passwordHash = Crypto::HashPassword(password, passwordIterations);
    account.validSince = UnixSeconds(clock);
    return SignIn(account, "password");
}

Json AuthService::SignInWithPassword(const Json& body) {
    const std::string email = ToLower(TextMember(body, "email"));
    if (!IsEmail(email)) throw CloudError("INVALID_EMAIL");
    auto account = accounts.FindByEmail(email);
    if (!account) throw CloudError("EMAIL_NOT_FOUND");
    if (!Crypto::PasswordMatches(TextMember(body, "password"), account->passwordHash))
        throw CloudError("INVALID_PASSWORD");

    Json answer = SignInAgain(*account, "password");
    answer["registered"] = true;
    return answer;
}

Json AuthService::SignInWithIdp(const Json& body) {
    const Form form(TextMember(body, "postBody"));
    const std::string provider = form.Get("providerId");
    if (provider != "facebook.com" && provider != "apple.com") throw CloudError("INVALID_PROVIDER_ID");
    const auto profile =
        ProviderProfile::FromToken(provider, form.Get(provider == "apple.com" ? "id_token" : "access_token"));
    if (!profile) throw CloudError("INVALID_IDP_RESPONSE : Unable to read the provider's token");

    Json answer = UseProvider(*profile, body);
    answer.update({{"providerId", provider},
                   {"federatedId", profile->identity.subject},
                   {"email", profile->email},
                   {"displayName", profile->name}});
    return WithoutZeros(std::move(answer));
}

Json AuthService::SignInWithGameCenter(const Json& body) {
    const ProviderProfile profile{{"gc.apple.com", TextMember(body, "teamPlayerId")}, TextMember(body, "displayName")};
    const std::string& playerId = profile.identity.subject;
    if (playerId.empty() || playerId.size() > MAX_TEXT_BYTES || profile.name.size() > MAX_TEXT_BYTES) {
        throw CloudError("INVALID_IDP_RESPONSE : Unusable player id or name");
    }
    Json answer = UseProvider(profile, body);
    answer.update({{"teamPlayerId", playerId}, {"gamePlayerId", TextMember(body, "gamePlayerId")}});
    return WithoutZeros(std::move(answer));
}

Json AuthService::UseProvider(const ProviderProfile& profile, const Json& body) {
    return TextMember(body, "idToken").empty() ? SignInWithProvider(profile) : LinkProvider(profile, body);
}

Json AuthService::LinkProvider(const ProviderProfile& profile, const Json& body) {
    const auto refuse = [&](const char* code) -> Json {
        if (Member(body, "returnIdpCredential") != true) throw CloudError(code);
        return {{"errorMessage", code}};
    };
    CloudAccount account = Caller(body);
    if (accounts.FindByIdentity(profile.identity)) return refuse("FEDERATED_USER_ID_ALREADY_LINKED");
    const auto emailOwner = accounts.FindByEmail(profile.email);
    if (emailOwner && emailOwner->id != account.id) return refuse("EMAIL_EXISTS");

    AddProfile(account, profile);
    return SignIn(account, profile.identity.provider);
}

Json AuthService::SignInWithProvider(const ProviderProfile& profile) {
    if (auto known = accounts.FindByIdentity(profile.identity)) return SignInAgain(*known, profile.identity.provider);

    // Nobody vouches for the token here, so even an address that it calls verified opens no other account.
    if (const auto emailOwner = accounts.FindByEmail(profile.email)) {
        return {{"needConfirmation", true}, {"localId", emailOwner->id}};
    }
    CloudAccount account = accounts.Make(clock().count());
    AddProfile(account, profile);
    Json answer = SignIn(account, profile.identity.provider);
    answer["isNewUser"] = true;
    return answer;
}

Json AuthService::Update(const Json& body) {
    CloudAccount account = Caller(body);
    if (body.contains("displayName")) account.displayName = TextMember(body, "displayName");
    if (account.displayName.size() > MAX_TEXT_BYTES)
        throw CloudError("INVALID_PROFILE_ATTRIBUTE : Display name too long.");
    accounts.Save(account);
    return Describe(account);
}

Json AuthService::Refresh(const Form& form) {
    if (form.Get("grant_type") != "refresh_token") throw CloudError("INVALID_GRANT_TYPE");
    const std::string refreshToken = form.Get("refresh_token");
    const auto signIn = tokens.refresh.Verify(refreshToken);
    const auto account = signIn ? accounts.FindById(TextMember(*signIn, "sub")) : std::nullopt;
    if (!account) throw CloudError("INVALID_REFRESH_TOKEN");

    const std::string idToken = IdToken(*account, *signIn);
    return {{"id_token", idToken},           {"access_token", idToken},
            {"refresh_token", refreshToken}, {"expires_in", std::to_string(tokens.id.lifetime().count())},
            {"token_type", "Bearer"},        {"user_id", account->id},
            {"project_id", PROJECT_ID}};
}

CloudAccount AuthService::Caller(const Json& body) {
    const auto claims = tokens.id.ReadSigned(TextMember(body, "idToken"));
    if (!claims) throw CloudError("INVALID_ID_TOKEN");
    const auto account = accounts.FindById(TextMember(*claims, "sub"));
    if (!account) throw CloudError("USER_NOT_FOUND");
    // With the machine's clock set back, even a new token is older than the password.
    const bool isRevoked = claims->at("iat") < account->validSince && account->validSince <= UnixSeconds(clock);
    if (tokens.id.HasExpired(*claims) || isRevoked) throw CloudError("TOKEN_EXPIRED");
    return *account;
}

Json AuthService::SignIn(CloudAccount& account, const std::string& provider) {
    account.lastLoginAtMs = clock().count();
    accounts.Save(account);
    return NewTokens(account, provider);
}

Json AuthService::SignInAgain(CloudAccount& account, const std::string& provider) {
    account.lastLoginAtMs = clock().count();
    try {
        accounts.SaveLoginTime(account);
    } catch (const std::exception& failure) {
        // On a full disk the player still reaches all that is stored; only this time is lost.
        std::fprintf(stderr, "[Server] A sign-in went ahead without saving its time: %s\n", failure.what());
    }
    return NewTokens(account, provider);
}

Json AuthService::NewTokens(const CloudAccount& account, const std::string& provider) const {
    const Json signIn = {{"sub", account.id}, {"provider", provider}, {"auth_time", UnixSeconds(clock)}};
    return WithoutZeros({{"localId", account.id},
                         {"email", account.email},
                         {"idToken", IdToken(account, signIn)},
                         {"refreshToken", tokens.refresh.Issue(signIn)},
                         {"expiresIn", std::to_string(tokens.id.lifetime().count())}});
}

std::string AuthService::IdToken(const CloudAccount& account, const Json& signIn) const {
    Json identities = Json::object();
    if (!account.email.empty()) identities["email"].push_back(account.email);
    for (const Identity& identity : account.identities) identities[identity.provider].push_back(identity.subject);

    return tokens.id.Issue(
        WithoutZeros({{"sub", account.id},
                      {"user_id", account.id},
                      {"iat", UnixSeconds(clock)},
                      {"auth_time", signIn.at("auth_time")},
                      {"aud", PROJECT_ID},
                      {"iss", std::string("https://securetoken.google.com/") + PROJECT_ID},
                      {"email", account.email},
                      {"name", account.displayName},
                      {"firebase", {{"sign_in_provider", signIn.at("provider")}, {"identities", identities}}}}));
}

}  // namespace Server
