/*
 * Builds the operation names and body fields that CloudAuth needs to sign in with a credential or
 * link it; nothing is sent from here. The same fields serve both operations, and CloudAuth::Link
 * adds the id token to its copy.
 */
#include "platform/cloud/Credential.h"

#include "platform/net/Base64.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using Engine::Json;

// The form travels as one text inside the JSON, so its values must already be escaped. Provider
// "apple.com" with "id_token=x&nonce=y" gives "providerId=apple.com&id_token=x&nonce=y".
Credential FromProvider(const std::string& provider, const std::string& form) {
    return {"signInWithIdp", "signInWithIdp",
            Json::Object{{"requestUri", "http://localhost"}, {"postBody", "providerId=" + provider + '&' + form}}};
}

}  // namespace

// With the id token that Link adds, "signUp" puts the password on the current account instead of
// creating another.
Credential Credential::Password(const std::string& email, const std::string& password) {
    // Not linked with "update", which projects with enumeration protection refuse.
    return {"signInWithPassword", "signUp", Json::Object{{"email", email}, {"password", password}}};
}

Credential Credential::Facebook(const std::string& accessToken) {
    return FromProvider(Provider::FACEBOOK, "access_token=" + UrlEscape(accessToken));
}

Credential Credential::Apple(const std::string& idToken, const std::string& rawNonce) {
    return FromProvider(Provider::APPLE, "id_token=" + UrlEscape(idToken) + "&nonce=" + UrlEscape(rawNonce));
}

// Signature and salt are raw bytes, which JSON text cannot carry, hence Base64. An empty display
// name is left out.
Credential Credential::GameCenter(const GameCenterProof& proof) {
    Json fields = Json::Object{{"teamPlayerId", proof.teamPlayerId}, {"gamePlayerId", proof.gamePlayerId},
                               {"publicKeyUrl", proof.publicKeyUrl}, {"signature", Base64::Encode(proof.signature)},
                               {"salt", Base64::Encode(proof.salt)}, {"timestamp", std::to_string(proof.timestampMs)}};
    if (!proof.displayName.empty()) fields.Set("displayName", proof.displayName);
    return {"signInWithGameCenter", "signInWithGameCenter", std::move(fields)};
}

// Plain JSON without a signature: id "7" and name "Ann" give an object with sub "7" and name
// "Ann".
std::string LocalIdentityToken(const std::string& id, const std::string& name) {
    Json claims = Json::Object{{"sub", id}};
    if (!name.empty()) claims.Set("name", name);
    return claims.Dump();
}

}  // namespace Platform
