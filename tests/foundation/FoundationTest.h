/*
 * Gives the Golf tests short access to the player record and the wallet, and a fake for the
 * currency flights that credits nothing until CompleteFlights is called.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Wire.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/economy/CurrencyFlights.h"
#include "foundation/progress/ProgressManager.h"
#include "support/EngineTest.h"

namespace Golf {

// Keeps the icons in the air until they are told to arrive.
class FakeFlights final : public Component, public CurrencyFlights {
public:
    std::vector<CurrencyPrice> flying;

    void GenerateCurrency(CurrencyPrice reward, Vec3) override { flying.push_back(reward); }
    void GenerateCurrency(CurrencyPrice reward, Vec3, Vec3, bool) override { flying.push_back(reward); }
    void CompleteFlights() override {
        // The list is emptied before the first credit, so a grant made during AddCurrency would
        // wait for the next call.
        for (const CurrencyPrice reward : std::exchange(flying, {})) {
            // A purchase flies as a negative amount, such as -10 coins, and is already off the
            // balance.
            if (reward.Value > 0) CurrenciesManager::instance().AddCurrency(reward);
        }
    }
};

class FoundationTest : public Testing::EngineTest {
protected:
    static PlayerData& record() { return ProgressManager::playerData(); }
    static CurrenciesManager& wallet() { return CurrenciesManager::instance(); }
};

}  // namespace Golf
