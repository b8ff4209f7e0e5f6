#pragma once

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "play/cloud/CloudTest.h"

namespace Golf {

// A guest whose record and cloud copy a test damages, and what the next start must give back.
class RecoveryTest : public CloudTest {
protected:
    // A guest past the tutorial with coins and a level, and its cloud copy up to date. Answers the preferences.
    // `beforeQuit` may change the cloud copy: nothing is uploaded after it.
    Json PlayAndSync(int coinCount = 777, const std::function<void()>& beforeQuit = {}) {
        StartAsGuest();
        coins().SetValue(coinCount);
        ProgressManager::SaveLevel({.ID = 1, .Score = 900, .ScoreMax = 1000, .Stars = 3});
        record().Tutorial.StartStage = 99;
        ProgressManager::SaveTutorial();
        Step(SETTLE_SECONDS);
        userId = record().UserId;
        if (beforeQuit) beforeQuit();
        Quit();
        log.Clear();
        // Left by a game that kept no copy beside the file, a damaged record is all there is to go by.
        std::filesystem::remove(folder / "phone" / Preferences::LAST_GOOD_FILE_NAME);
        return Json::Parse(*Files::Read(preferences()));
    }

    std::filesystem::path preferences() const { return folder / "phone" / Preferences::FILE_NAME; }

    void ExpectRestored(int coinCount = 777, int levelScore = 900) {
        EXPECT_EQ(record().UserId, userId);
        EXPECT_EQ(coins().Value(), coinCount);
        EXPECT_EQ(record().GetLevelSave(1).Score, levelScore);
        EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], coinCount);
        EXPECT_FALSE(log.Has("Need to SignIn"));
    }

    // The keys of the preferences that keep a record aside for that reason.
    std::vector<std::string> KeptAside(std::string_view why) const {
        std::vector<std::string> keys;
        const Json stored = Json::Parse(*Files::Read(preferences()));
        for (const auto& [key, value] : stored.AsObject()) {
            if (key.starts_with(fmt::format("saveData.{}.", why))) keys.push_back(key);
        }
        return keys;
    }

    std::string userId;
};

}  // namespace Golf
