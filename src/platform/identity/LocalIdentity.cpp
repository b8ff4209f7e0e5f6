/*
 * Keeps one name per identity kind in the preferences and derives the id and the token from it. A
 * log-in answers with the stored name if there is one; otherwise it asks the wired prompt, saves
 * the name and reads it back. An empty name counts as no identity. The device's random id is kept
 * in the preferences too.
 */
#include "platform/identity/LocalIdentity.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/EnumName.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Wire.h"
#include "engine/storage/Preferences.h"
#include "platform/cloud/Credential.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view DEVICE_ID_KEY = "deviceId";

std::string KeyOf(IdentityKind kind) {
    return "identity." + EnumName(kind);
}

}  // namespace

std::string LocalIdentity::id() const {
    std::string id = "local-";
    // Two hex digits for each byte of the lowercased name: "Al" becomes "local-616c". The bytes
    // are unsigned because std::tolower is undefined for negative values.
    for (const unsigned char byte : name) id += fmt::format("{:02x}", std::tolower(byte));
    return id;
}

std::string LocalIdentity::token() const {
    return LocalIdentityToken(id(), name);
}

std::optional<LocalIdentity> LocalIdentity::Stored(IdentityKind kind) {
    std::string name = Preferences::GetString(KeyOf(kind));
    return name.empty() ? std::nullopt : std::optional(LocalIdentity{kind, std::move(name)});
}

bool LocalIdentity::CanLogIn(IdentityKind kind) {
    return Stored(kind) || Wire<IdentityPrompt>::Find();
}

void LocalIdentity::LogIn(IdentityKind kind, std::function<void(const std::optional<LocalIdentity>&)> onDone) {
    const auto answer = [kind, onDone = std::move(onDone)] {
        // The identity is looked up when the posted action runs, so a log-out in between yields
        // none.
        MainThread::Post([kind, onDone] { onDone(Stored(kind)); });
    };
    IdentityPrompt* prompt = Wire<IdentityPrompt>::Find();
    // With nothing stored and no prompt the answer is none, just as for a cancellation.
    if (Stored(kind) || !prompt) return answer();

    prompt->Ask(kind, [kind, answer](std::optional<std::string> name) {
        if (name) {
            Preferences::SetString(KeyOf(kind), std::move(*name));
            Preferences::Save();
        }
        answer();
    });
}

void LocalIdentity::LogOut(IdentityKind kind) {
    Preferences::DeleteKey(KeyOf(kind));
    Preferences::Save();
}

std::string DeviceUniqueIdentifier() {
    if (!Preferences::HasKey(DEVICE_ID_KEY)) {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is unspecified.
        const std::uint64_t high = Random::Cosmetic().Bits();
        Preferences::SetString(DEVICE_ID_KEY, fmt::format("{:016x}{:016x}", high, Random::Cosmetic().Bits()));
    }
    return Preferences::GetString(DEVICE_ID_KEY);
}

}  // namespace Platform
