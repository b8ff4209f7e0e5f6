/*
 * Launches currency icons and credits what they carry when they land. GenerateCurrency registers
 * each icon before it starts, and its arrival comes back to OnComplete, which pays and forgets it.
 * Whatever is still flying when the scene unloads or the application quits is landed by ComleteAll
 * through the same path.
 */
#include "ui/currency/Generator.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"

namespace Golf::UI {

void Generator::OnEnable() {
    Core::GameFlow::BeforeLoadScene().Add(this, &Generator::OnSceneUnload);
}

void Generator::OnDisable() {
    Core::GameFlow::BeforeLoadScene().Remove(this, &Generator::OnSceneUnload);
}

void Generator::GenerateCurrency(CurrencyPrice reward, Vec3 start) {
    GenerateCurrency(reward, start, GetTarget(reward.id), false);
}

void Generator::GenerateCurrency(CurrencyPrice reward, Vec3 start, Vec3 end, bool isFade) {
    const Template* origin = GetOrigin(reward.id);
    // Without a template there is no icon, and so no credit from here.
    if (!origin || !*origin) return;

    auto* icon = Instantiate(*origin, parentGenerated).GetComponent<GeneratedCurrency>();
    icon->OnComplete.Add(this, &Generator::OnComplete);
    Add(icon);
    icon->StartMove(reward, start, end, isFade);
}

// The pointer leads to a member of this generator, which keeps ownership.
const Template* Generator::GetOrigin(CurrencyID id) const {
    if (id == CurrencyID::Coin) return &originCoins;
    if (id == CurrencyID::Energy) return &originEnergy;
    Log::Error("[Generator] Can't find origin! ID = {}", EnumName(id));
    return nullptr;
}

Vec3 Generator::GetTarget(CurrencyID id) const {
    if (id == CurrencyID::Coin) return targetCoins->transform().position();
    if (id == CurrencyID::Energy) return targetEnergy->transform().position();
    Log::Error("[Generator] Can't find target! ID = {}", EnumName(id));
    return Vec3(0);
}

void Generator::Add(GeneratedCurrency* icon) {
    if (icon) activeCurrencies.emplace_back(icon);
}

void Generator::Remove(GeneratedCurrency* icon) {
    std::erase(activeCurrencies, icon);
}

void Generator::ComleteAll() {
    // The list is emptied first, because each landing calls Remove, which would otherwise erase
    // from the list being walked.
    for (const Handle<GeneratedCurrency>& icon : std::exchange(activeCurrencies, {})) {
        if (icon) icon->OnCompleteMove();
    }
}

void Generator::OnComplete(GeneratedCurrency& icon) {
    const CurrencyPrice& reward = icon.Reward();
    Log::Info("[Generator] On Complete! ID = {} value = {}", EnumName(reward.id), reward.Value);
    // An icon of +50 adds 50 on landing; one of -50 changes no balance here.
    if (reward.Value > 0) CurrenciesManager::instance().AddCurrency(reward);
    Remove(&icon);
}

void Generator::OnSceneUnload(int) {
    ComleteAll();
}

}  // namespace Golf::UI
