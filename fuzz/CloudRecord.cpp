// The input is the player record as the cloud database answers it.
#include "fuzz/support/RecordUse.h"

namespace {

struct SignedIn : Fuzz::RecordUse {
    const Golf::PlayerData local = Golf::ProgressManager::CreateDefaultData("player");
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    SignedIn& game = Shared<SignedIn>();
    ProgressManager::SetPlayerData(game.local);
    if (ProgressManager::MergeData(input) != DataMergeResult::EmptyData) return game.Play();
    const PlayerData& record = ProgressManager::playerData();
    Require(record.UserId == game.local.UserId && record.Levels == game.local.Levels,
            "a refused copy was taken in part");
}
