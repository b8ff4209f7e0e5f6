#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "foundation/economy/CurrencyFlights.h"
#include "foundation/singletons/Singleton.h"
#include "ui/currency/GeneratedCurrency.h"

namespace Golf::UI {

// Flies earned coins and energy to their counters and credits them on arrival; drops spent ones away.
class Generator final : public Utilites::Singleton<Generator>, public CurrencyFlights {
public:
    // From a world point to the currency's counter.
    void GenerateCurrency(CurrencyPrice reward, Vec3 start) override;
    void GenerateCurrency(CurrencyPrice reward, Vec3 start, Vec3 end, bool isFade) override;

    // Only coins and energy have these: a counter in the top bar, and an icon that flies to it.
    static bool HasCounter(CurrencyID id) { return id == CurrencyID::Coin || id == CurrencyID::Energy; }
    const Template* GetOrigin(CurrencyID id) const;
    Vec3 GetTarget(CurrencyID id) const;

    void Add(GeneratedCurrency* icon);
    void Remove(GeneratedCurrency* icon);
    // Lands everything in flight now, so that nothing is lost with the scene.
    void ComleteAll();
    void CompleteFlights() override { ComleteAll(); }
    void OnComplete(GeneratedCurrency& icon);
    void OnSceneUnload(int sceneNum);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override { ComleteAll(); }

    std::vector<Handle<GeneratedCurrency>> activeCurrencies;
    Handle<GameObject> parentGenerated;
    Template originCoins;
    Template originEnergy;
    Handle<GameObject> targetCoins;
    Handle<GameObject> targetEnergy;
};

}  // namespace Golf::UI
