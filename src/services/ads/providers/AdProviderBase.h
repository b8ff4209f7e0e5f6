/*
 * Gives each ad network a common face: its identity, its start and its weight in the draw. What it
 * can show is not declared here but through the interfaces that a subclass adds.
 */
#pragma once

#include "services/ads/AdsSettings.h"
#include "services/ads/RandomList.h"
#include "services/ads/providers/AdInterfaces.h"

namespace Services::Ads {

// One ad network, as the manager sees it.
class AdProviderBase : public virtual IProvider, public Utilites::IRandomElement {
public:
    AdProviderBase(AdsManager& manager, AdProviderID ids, float probability)
        : manager(manager), ids(std::move(ids)), probability(probability) {}

    AdProviderBase& This() final { return *this; }
    float GetProbability() const override { return probability; }
    // A RandomList caches the sum of its weights, so its UpdateProbability must follow, or draws
    // go on using the old total.
    void SetProbability(float newProbability) { probability = newProbability; }

    virtual Provider provider() const = 0;
    virtual std::string_view Name() const { return ToString(provider()); }
    virtual bool IsInialized() const = 0;
    virtual void Initialize() = 0;

protected:
    AdsManager& manager;
    AdProviderID ids;

private:
    float probability;
};

}  // namespace Services::Ads
