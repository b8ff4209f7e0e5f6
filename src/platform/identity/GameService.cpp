/*
 * Plays a game service on top of LocalIdentity. Authentication puts the identity into the state of
 * the current run, and the proof and the progress reports depend on it being there. A stored
 * identity alone is not enough: Authenticate has to succeed in each run first. Achievements live
 * in one cached file, which is read afresh for each use.
 */
#include "platform/identity/GameService.h"

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "platform/cloud/CachedRecord.h"
#include "platform/net/Callbacks.h"

namespace Platform::GameService {

using namespace Engine;

namespace {

constexpr std::string_view ACHIEVEMENTS_FILE = "platform-achievements.json";

struct GameServiceState {
    std::optional<LocalIdentity> player;
};

}  // namespace

bool IsActive() {
    return LocalIdentity::CanLogIn(IdentityKind::GameService);
}

void Authenticate(std::function<void(bool)> onDone) {
    LocalIdentity::LogIn(IdentityKind::GameService, [onDone = std::move(onDone)](const auto& identity) {
        // An empty answer is assigned too, so a failed attempt clears a player set earlier in the
        // run.
        PerRun<GameServiceState>().player = identity;
        onDone(identity.has_value());
    });
}

const std::optional<LocalIdentity>& LocalPlayer() {
    return PerRun<GameServiceState>().player;
}

void GetProof(Callback<GameCenterProof> onDone) {
    const std::optional<LocalIdentity>& player = LocalPlayer();
    if (!player) return FailLater(std::move(onDone), {"The local player is not authenticated"});
    const GameCenterProof proof{.teamPlayerId = player->id(),
                                .gamePlayerId = player->id(),
                                .displayName = player->name,
                                .timestampMs = Clock::UnixMilliseconds()};
    MainThread::Post([proof, onDone = std::move(onDone)] { onDone(proof); });
}

void ReportProgress(const std::string& achievementId, float completion, std::function<void(bool)> onDone) {
    const bool isAccepted = LocalPlayer().has_value();
    if (isAccepted) {
        // The whole map is read, changed and written back, so the other achievements survive. The
        // new value replaces the old one even when it is lower: 0.5 after 0.8 leaves 0.5.
        auto achievements = LoadCached<Achievements>(ACHIEVEMENTS_FILE);
        achievements[achievementId] = completion;
        SaveCached(ACHIEVEMENTS_FILE, achievements);
    }
    MainThread::Post([isAccepted, onDone = std::move(onDone)] { onDone(isAccepted); });
}

void LoadAchievements(std::function<void(const Achievements&)> onDone) {
    // The file is read when the posted action runs, so progress reported between this call and
    // then is included.
    MainThread::Post([onDone = std::move(onDone)] { onDone(LoadCached<Achievements>(ACHIEVEMENTS_FILE)); });
}

}  // namespace Platform::GameService
