/*
 * Answers log-in, token and graph requests from the stored local identity. No copy of it is kept
 * here: the token and each graph request read it afresh, so a log-out shows in the next call. The
 * per-run flag that Init sets is only reported by IsInitialized; the other calls do not depend on
 * it.
 */
#include "platform/identity/SocialNetwork.h"

#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "platform/identity/LocalIdentity.h"

namespace Platform::SocialNetwork {

using namespace Engine;

namespace {

constexpr IdentityKind KIND = IdentityKind::SocialNetwork;

struct SocialNetworkState {
    bool isInitialized = false;
};

Response AnswerTo(const std::string& query) {
    const std::optional<LocalIdentity> identity = LocalIdentity::Stored(KIND);
    // Checked before the query, so an unsupported query without an identity also reports "Not
    // logged in".
    if (!identity) return {.error = "Not logged in"};
    if (query != "me?fields=name") return {.error = "Unsupported request"};
    const Json values = Json::Object{{"name", identity->name}, {"id", identity->id()}};
    return {.rawText = values.Dump(), .values = values};
}

}  // namespace

void Init(std::function<void()> onDone) {
    PerRun<SocialNetworkState>().isInitialized = true;
    MainThread::Post(std::move(onDone));
}

bool IsInitialized() {
    return PerRun<SocialNetworkState>().isInitialized;
}

std::optional<AccessToken> CurrentToken() {
    const std::optional<LocalIdentity> identity = LocalIdentity::Stored(KIND);
    return identity ? std::optional(AccessToken{identity->id(), identity->token()}) : std::nullopt;
}

void LogIn(const std::vector<std::string>& /*readPermissions*/, OnResponse onDone) {
    LocalIdentity::LogIn(KIND, [onDone = std::move(onDone)](const std::optional<LocalIdentity>& identity) {
        // LocalIdentity gives none when there is no prompt to ask as well, so that too arrives as
        // a cancellation, with `error` left empty.
        onDone(identity ? Response{.rawText = identity->token()} : Response{.isCancelled = true});
    });
}

void LogOut() {
    LocalIdentity::LogOut(KIND);
}

void GraphGet(const std::string& query, OnResponse onDone) {
    // The answer is worked out during the call and only its delivery waits, so a log-out in
    // between does not change it.
    MainThread::Post([response = AnswerTo(query), onDone = std::move(onDone)] { onDone(response); });
}

}  // namespace Platform::SocialNetwork
