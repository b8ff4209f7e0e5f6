#pragma once

#include "engine/scene/Template.h"
#include "foundation/achievements/AchievementManager.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/progress/ProgressManager.h"
#include "fuzz/support/Sandbox.h"

namespace Fuzz {

using namespace Golf;

// The managers that live on the player record.
struct RecordUse : Sandbox {
    static constexpr int INPUTS = 10'000;

    RecordUse() {
        Resources::Register(CurrenciesManager::TEMPLATE_PATH,
                            [](GameObject& object) { object.AddComponent<CurrenciesManager>(); });
        Resources::Register(AchievementManager::TEMPLATE_PATH,
                            [](GameObject& object) { object.AddComponent<AchievementManager>(); });
    }

    // Does with the record what a short visit to the game does, and saves it.
    void Play() {
        PlayerData& record = ProgressManager::playerData();
        CurrenciesManager& currencies = CurrenciesManager::instance();
        currencies.Energy().CheckIsRecharge();
        currencies.Energy().TryBuy(1);
        currencies.Coins().Add(1);
        for (auto& [id, achievement] : AchievementManager::instance().LoadAchivements()) achievement.AddValue(1);
        ProgressManager::SaveLevel({.ID = record.CurrentLevel(), .Score = 1, .ScoreMax = 1});
        StepFrames();
        ProgressManager::CheckIsNeedToSave();
        currencies.Energy().StopRechargeTimer();

        // What has been saved must load.
        PlayerData().Overwrite(Json::Parse(record.ToJson()));
    }
};

}  // namespace Fuzz
