// The input is the player record as the preferences hold it.
#include "engine/storage/Preferences.h"
#include "fuzz/support/RecordUse.h"

void Fuzz::Try(std::string_view input) {
    RecordUse& game = Shared<RecordUse>();
    Preferences::DeleteAll();
    Preferences::SetInt(ProgressManager::SAVE_VERSION_NAME, ProgressManager::SAVE_VERSION);
    Preferences::SetString(ProgressManager::SAVE_NAME, std::string(input));
    ProgressManager::SetPlayerData(ProgressManager::LoadData());
    // A damaged record has been put aside, and the new one in its place holds nothing of the input.
    if (Preferences::HasKey(ProgressManager::SAVE_NAME)) game.Play();
}
