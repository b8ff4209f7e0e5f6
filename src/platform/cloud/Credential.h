#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Json.h"

namespace Platform {

// The provider ids, as CloudUser::providers lists them.
namespace Provider {
inline constexpr const char* PASSWORD = "password";
inline constexpr const char* FACEBOOK = "facebook.com";
inline constexpr const char* APPLE = "apple.com";
inline constexpr const char* GAME_CENTER = "gc.apple.com";
}  // namespace Provider

// How the platform's game service vouches for its player. The local server looks only at the first id and the name.
struct GameCenterProof {
    std::string teamPlayerId;
    std::string gamePlayerId;
    std::string displayName;
    std::string publicKeyUrl;
    std::string signature;  // bytes
    std::string salt;       // bytes
    std::int64_t timestampMs = 0;
};

// One way into a cloud account, as the calls that sign in with it and link it. It holds a secret: never log it.
struct Credential {
    std::string signInOperation;
    std::string linkOperation;
    Engine::Json fields;

    static Credential Password(const std::string& email, const std::string& password);
    static Credential Facebook(const std::string& accessToken);
    static Credential Apple(const std::string& idToken, const std::string& rawNonce);
    static Credential GameCenter(const GameCenterProof& proof);
};

// The social network's access token, or Apple's identity token, of a local identity: what minigolf-server accepts
// in place of a real provider's. The same id always leads to the same account.
std::string LocalIdentityToken(const std::string& id, const std::string& name);

}  // namespace Platform
