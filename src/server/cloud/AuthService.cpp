/*
 * Answers the cloud's sign-in requests: accounts are made, signed in to, linked, changed and
 * looked up, and refresh tokens are exchanged for new ID tokens. Handle recognises the path,
 * checks key, method and rate, and passes the body to the operation. Password operations have
 * three stages: quick checks, the costly hash as slow work, and a continuation that looks at the
 * accounts again, because other requests were answered meanwhile. A completed sign-in gets its
 * tokens from NewTokens, through SignIn when the whole account is saved and through SignInAgain
 * when only its login time is. Most refusals are thrown as finished HTTP responses, past the
 * calling methods.
 */
#include "server/cloud/AuthService.h"

#include <cstdio>

#include "server/cloud/CloudError.h"
#include "server/common/Crypto.h"

namespace Server {
namespace {

// The operation follows the colon: "accounts:signUp" leaves "signUp".
constexpr std::string_view ACCOUNTS_PATH = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr std::string_view REFRESH_PATH = "/securetoken.googleapis.com/v1/token";
constexpr const char* PROJECT_ID = "minigolf-local";
constexpr std::size_t MIN_PASSWORD_LENGTH = 6;
// Counted in bytes, so a name in a non-Latin script reaches it with fewer characters than a Latin
// one.
constexpr std::size_t MAX_TEXT_BYTES = 256;
constexpr const char* ACCOUNT_LOCKED =
    "TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been temporarily disabled due to many failed login "
    "attempts. You can immediately restore it by resetting your password or you can try again later.";
constexpr const char* ADDRESS_BLOCKED =
    "TOO_MANY_ATTEMPTS_TRY_LATER : We have blocked all requests from this device due to unusual activity. Try again "
    "later.";

// An unknown operation such as "signInWithX" matches too, and so uses up the address's share
// before Run answers it with 404.
bool IsSignIn(std::string_view operation) {
    return operation == "signUp" || operation.starts_with("signInWith");
}

// An answer of the accounts service, from a step that may throw as any of its operations.
HttpResponse Answered(const std::function<Json()>& step) {
    // Only a member of the wrong JSON type is answered here. A thrown refusal or a damaged record
    // passes through to the caller.
    try {
        return {200, ToText(step())};
    } catch (const Json::type_error&) {
        return CloudError("Invalid JSON payload received.");
    }
}

bool IsEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    // Tests the shape alone: exactly one "@" with something on both sides. "a@b" passes; "@b",
    // "a@" and "a@b@c" don't.
    return text.size() <= MAX_TEXT_BYTES && at != text.npos && at == text.rfind('@') && at > 0 && at + 1 < text.size();
}

Json Describe(const CloudAccount& account) {
    Json providers = Json::array();
    const auto addProvider = [&](const std::string& provider, const std::string& id) {
        providers.push_back({{"providerId", provider}, {"rawId", id}, {"federatedId", id}});
    };
    // A password is not among the stored identities, so its entry is derived from the hash. An
    // account with neither has an empty list.
    if (!account.passwordHash.empty()) addProvider("password", account.email);
    for (const Identity& identity : account.identities) addProvider(identity.provider, identity.subject);

    return WithoutZeros({{"localId", account.id},
                         {"email", account.email},
                         {"displayName", account.displayName},
                         {"providerUserInfo", providers},
                         {"createdAt", std::to_string(account.createdAtMs)},
                         {"lastLoginAt", std::to_string(account.lastLoginAtMs)}});
}

// Fills only what is empty: an account that has an e-mail keeps it when a provider with another
// address is linked. Duplicates are not looked for, so callers must first have made sure that no
// account holds this identity.
void AddProfile(CloudAccount& account, const ProviderProfile& profile) {
    account.identities.push_back(profile.identity);
    if (account.email.empty()) account.email = profile.email;
    if (account.displayName.empty()) account.displayName = profile.name;
}

}  // namespace

// The interval clock feeds the three rate limits; the other one stamps accounts and tokens, which
// need real dates.
AuthService::AuthService(CloudAccounts& accounts, const CloudTokens& tokens, Clock clock, int passwordIterations,
                         const ServerLimits& limits, const Clock& intervalClock)
    : accounts(accounts),
      tokens(tokens),
      clock(std::move(clock)),
      passwordIterations(passwordIterations),
      failedPasswords(limits.failedPasswordsPerEmail, intervalClock),
      signIns(limits.cloudSignInsPerAddress, intervalClock),
      anonymousAccounts(limits.anonymousAccountsPerAddress, intervalClock) {}

std::optional<HttpReply> AuthService::Handle(const HttpRequest& request) {
    // Decoded first, so that a colon sent as "%3A" is recognised as well.
    const std::string path = PercentDecode(request.path);
    const auto operation = After(path, ACCOUNTS_PATH);
    // Nothing returned means that the path belongs to another service, and Route goes on to the
    // next.
    if (!operation && path != REFRESH_PATH) return std::nullopt;

    RequireApiKey(request.query.Get("key"));
    if (request.method != "POST") return CloudError("Method Not Allowed", 405);
    // A refresh comes as a form and not as JSON, so it has to branch off before the body is
    // parsed.
    if (!operation) return Answered([&] { return Refresh(Form(request.body)); });

    const Json body = RequireJsonObject(request);
    // Taken before the outcome is known, so that failed sign-ins count too. Updates, lookups and
    // refreshes are free of this limit.
    if (IsSignIn(*operation) && !signIns.Take(request.peer)) throw CloudError(ADDRESS_BLOCKED);
    // These two may return slow work, which Answered can't carry, so their first stage has the
    // same handler here. Their continuations go through Answered themselves.
    try {
        if (*operation == "signUp") return SignUp(body, request.peer);
        if (*operation == "signInWithPassword") return SignInWithPassword(body);
    } catch (const Json::type_error&) {
        return CloudError("Invalid JSON payload received.");
    }
    return Answered([&] { return Run(*operation, body); });
}

Json AuthService::Run(std::string_view operation, const Json& body) {
    if (operation == "signInWithIdp") return SignInWithIdp(body);
    if (operation == "signInWithGameCenter") return SignInWithGameCenter(body);
    if (operation == "update") return Update(body);
    // Describes the token's own account and no other, whatever else the body names.
    if (operation == "lookup") return {{"users", Json::array({Describe(Caller(body))})}};
    throw CloudError("Not Found", 404);
}

HttpReply AuthService::SignUp(const Json& body, const std::string& peer) {
    // With an ID token the request adds a password to the caller's account; without one it makes a
    // new account.
    const bool isLink = !TextMember(body, "idToken").empty();
    const std::string email = ToLower(TextMember(body, "email"));
    const std::string password = TextMember(body, "password");
    // With only one of the two given, the request goes on to the checks below, which refuse it for
    // its e-mail or its password.
    if (!isLink && email.empty() && password.empty()) {
        // An anonymous account counts twice, here and among the sign-ins. By default an address
        // can make 60 in one minute, but only 100 in an hour.
        if (!anonymousAccounts.Take(peer)) throw CloudError(ADDRESS_BLOCKED);
        return Answered([&] {
            CloudAccount account = accounts.Make(clock().count());
            return SignIn(account, "anonymous");
        });
    }

    CloudAccount account = isLink ? Caller(body) : accounts.Make(clock().count());
    // All that can be refused cheaply is refused before the hash is begun.
    if (!IsEmail(email)) throw CloudError("INVALID_EMAIL");
    if (accounts.FindByEmail(email)) throw CloudError("EMAIL_EXISTS");
    if (CountCharacters(password) < MIN_PASSWORD_LENGTH) {
        throw CloudError("WEAK_PASSWORD : Password should be at least 6 characters");
    }
    // Everything is captured by value, since the request is over by the time this runs. The hash
    // is made from these copies alone, and the accounts are touched again only in the
    // continuation.
    return [this, body, account, password, iterations = passwordIterations]() -> Continuation {
        const std::string hash = Crypto::HashPassword(password, iterations);
        return
            [this, body, account, hash] { return Answered([&] { return SignUpWithPassword(body, account, hash); }); };
    };
}

// Others were answered while the hash was made: the caller may have changed, and the e-mail been taken.
Json AuthService::SignUpWithPassword(const Json& body, CloudAccount account, const std::string& passwordHash) {
    // A new account is used as it was made, but a linked one is read again, so that saving it
    // doesn't undo a change made during the hash.
    if (!TextMember(body, "idToken").empty()) account = Caller(body);
    const std::string email = ToLower(TextMember(body, "email"));
    if (accounts.FindByEmail(email)) throw CloudError("EMAIL_EXISTS");
    account.email = email;
    account.passwordHash = passwordHash;
    // Caller refuses tokens issued before this second. With a password set at 1000, a token from
    // 999 is revoked, and the one issued now, at 1000 or later, is accepted.
    account.validSince = UnixSeconds(clock);
    return SignIn(account, "password");
}

HttpReply AuthService::SignInWithPassword(const Json& body) {
    const std::string email = ToLower(TextMember(body, "email"));
    if (!IsEmail(email)) throw CloudError("INVALID_EMAIL");
    const auto account = accounts.FindByEmail(email);
    if (!account) throw CloudError("EMAIL_NOT_FOUND");
    // Counted as failed until it is known, so that checks under way count too.
    if (!failedPasswords.Take(email)) throw CloudError(ACCOUNT_LOCKED);

    // The hash goes along to the last stage, which compares it with the one stored by then.
    return [this, email, password = TextMember(body, "password"), hash = account->passwordHash]() -> Continuation {
        const bool matches = Crypto::PasswordMatches(password, hash);
        return [this, email, hash, matches] {
            return Answered([&] { return FinishPasswordSignIn(email, hash, matches); });
        };
    };
}

Json AuthService::FinishPasswordSignIn(const std::string& email, const std::string& checkedHash, bool matches) {
    // A wrong password keeps the place that it took, and a right one gives it back. After ten
    // wrong ones within 15 minutes, by default, the next attempt is refused before its password is
    // checked.
    if (!matches) throw CloudError("INVALID_PASSWORD");
    failedPasswords.GiveBack(email);
    auto account = accounts.FindByEmail(email);  // As it is now: it may have changed during the check.
    if (!account) throw CloudError("EMAIL_NOT_FOUND");
    // The password was changed during the check, so a match with the old hash proves nothing any
    // more.
    if (account->passwordHash != checkedHash) throw CloudError("INVALID_PASSWORD");

    Json answer = SignInAgain(*account, "password");
    answer["registered"] = true;
    return answer;
}

Json AuthService::SignInWithIdp(const Json& body) {
    // The provider's answer is a form packed into one JSON string.
    const Form form(TextMember(body, "postBody"));
    const std::string provider = form.Get("providerId");
    if (provider != "facebook.com" && provider != "apple.com") throw CloudError("INVALID_PROVIDER_ID");
    const auto profile =
        ProviderProfile::FromToken(provider, form.Get(provider == "apple.com" ? "id_token" : "access_token"));
    if (!profile) throw CloudError("INVALID_IDP_RESPONSE : Unable to read the provider's token");

    Json answer = UseProvider(*profile, body);
    // These describe the provider's profile, so its e-mail replaces the account's in the answer,
    // though the account itself may keep another. They are added to a conflict's answer as well.
    answer.update({{"providerId", provider},
                   {"federatedId", profile->identity.subject},
                   {"email", profile->email},
                   {"displayName", profile->name}});
    return WithoutZeros(std::move(answer));
}

Json AuthService::SignInWithGameCenter(const Json& body) {
    const ProviderProfile profile{{"gc.apple.com", TextMember(body, "teamPlayerId")}, TextMember(body, "displayName")};
    const std::string& playerId = profile.identity.subject;
    // The id is what finds the account again, so an empty one would make all players without an id
    // share one account. An empty name is accepted.
    if (playerId.empty() || playerId.size() > MAX_TEXT_BYTES || profile.name.size() > MAX_TEXT_BYTES) {
        throw CloudError("INVALID_IDP_RESPONSE : Unusable player id or name");
    }
    Json answer = UseProvider(profile, body);
    answer.update({{"teamPlayerId", playerId}, {"gamePlayerId", TextMember(body, "gamePlayerId")}});
    return WithoutZeros(std::move(answer));
}

Json AuthService::UseProvider(const ProviderProfile& profile, const Json& body) {
    // An ID token in the body means that the player is signed in already and wants the provider
    // added to that account.
    return TextMember(body, "idToken").empty() ? SignInWithProvider(profile) : LinkProvider(profile, body);
}

Json AuthService::LinkProvider(const ProviderProfile& profile, const Json& body) {
    const auto refuse = [&](const char* code) -> Json {
        // Only the JSON value true counts, not the text "true". Such a client gets the conflict as
        // a message in a successful answer, any other as an error response.
        if (Member(body, "returnIdpCredential") != true) throw CloudError(code);
        return {{"errorMessage", code}};
    };
    CloudAccount account = Caller(body);
    if (accounts.FindByIdentity(profile.identity)) return refuse("FEDERATED_USER_ID_ALREADY_LINKED");
    const auto emailOwner = accounts.FindByEmail(profile.email);
    // The caller's own address is no conflict, as when the provider knows the player by the same
    // e-mail.
    if (emailOwner && emailOwner->id != account.id) return refuse("EMAIL_EXISTS");

    AddProfile(account, profile);
    return SignIn(account, profile.identity.provider);
}

Json AuthService::SignInWithProvider(const ProviderProfile& profile) {
    if (auto known = accounts.FindByIdentity(profile.identity)) return SignInAgain(*known, profile.identity.provider);

    // Nobody vouches for the token here, so even an address that it calls verified opens no other account.
    if (const auto emailOwner = accounts.FindByEmail(profile.email)) {
        // This answer carries no tokens, and neither an account nor a link is saved.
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
    // A missing name leaves the old one, while an empty one clears it.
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

    // The new token keeps the provider and the time of the sign-in that the refresh token came
    // from; only its time of issue is new.
    const std::string idToken = IdToken(*account, *signIn);
    // The same ID token goes out under both names, and the client gets back the refresh token that
    // it sent.
    return {{"id_token", idToken},           {"access_token", idToken},
            {"refresh_token", refreshToken}, {"expires_in", std::to_string(tokens.id.lifetime().count())},
            {"token_type", "Bearer"},        {"user_id", account->id},
            {"project_id", PROJECT_ID}};
}

CloudAccount AuthService::Caller(const Json& body) {
    // Expiry is tested further down, so a token of a deleted account is reported as an unknown
    // user even when it has expired.
    const auto claims = tokens.id.ReadSigned(TextMember(body, "idToken"));
    if (!claims) throw CloudError("INVALID_ID_TOKEN");
    const auto account = accounts.FindById(TextMember(*claims, "sub"));
    if (!account) throw CloudError("USER_NOT_FOUND");
    // With the machine's clock set back, even a new token is older than the password.
    const bool isRevoked = claims->at("iat") < account->validSince && account->validSince <= UnixSeconds(clock);
    // With a password set at 1000 and the clock at 1500, a token from 900 is revoked. With the
    // clock set back to 800, the password's time lies ahead and is ignored, so a token issued at
    // 800 works.
    if (tokens.id.HasExpired(*claims) || isRevoked) throw CloudError("TOKEN_EXPIRED");
    return *account;
}

Json AuthService::SignIn(CloudAccount& account, const std::string& provider) {
    account.lastLoginAtMs = clock().count();
    // Saved before any token is made: if saving fails, the exception leaves and the client gets no
    // token for an account that was not stored.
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
    // Becomes the content of the refresh token, from which Refresh later feeds IdToken. The
    // provider and the time must both be in it, because IdToken reads them with at(), which throws
    // for a missing key.
    const Json signIn = {{"sub", account.id}, {"provider", provider}, {"auth_time", UnixSeconds(clock)}};
    return WithoutZeros({{"localId", account.id},
                         {"email", account.email},
                         {"idToken", IdToken(account, signIn)},
                         {"refreshToken", tokens.refresh.Issue(signIn)},
                         {"expiresIn", std::to_string(tokens.id.lifetime().count())}});
}

std::string AuthService::IdToken(const CloudAccount& account, const Json& signIn) const {
    Json identities = Json::object();
    // Pushing to a missing key creates its array, so several identities of one provider gather in
    // one list: {"email": ["a@b"], "facebook.com": ["1", "2"]}.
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
