/*
 * Logs in through LocalIdentity under the Apple kind and turns the result into an outcome: an id
 * and a token, or an error when no identity comes back.
 */
#include "platform/identity/AppleSignIn.h"

#include "platform/identity/LocalIdentity.h"
#include "platform/net/Callbacks.h"

namespace Platform {

void AppleSignIn::Login(std::function<void(const Outcome&)> onDone) {
    const auto answer = [onDone = std::move(onDone)](const std::optional<LocalIdentity>& identity) {
        onDone(identity ? Outcome{identity->id(), identity->token()} : Outcome{.error = "The sign-in was cancelled"});
    };
    LocalIdentity::LogIn(IdentityKind::Apple, WhileAlive(this, answer));
}

}  // namespace Platform
