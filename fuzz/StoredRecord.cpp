// The input is the player record as the preferences hold it.
#include "engine/storage/Preferences.h"
#include "fuzz/support/RecordUse.h"

void Fuzz::Try(std::string_view input) {
    RecordUse& game = Shared<RecordUse>();
    Preferences::DeleteAll();
    Preferences::SetInt(ProgressManager::SAVE_VERSION_NAME, ProgressManager::SAVE_VERSION);
    Preferences::SetString(ProgressManager::SAVE_NAME, std::string(input));
    ProgressManager::SetPlayerData(ProgressManager::LoadData());
    // A damaged record has been put aside, and what stands in its place is whole: at most the id read from it.
    if (Preferences::HasKey(ProgressManager::SAVE_NAME)) game.Play();
}
