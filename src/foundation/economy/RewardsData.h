/*
 * Describes how rewards look on screen: RewardData holds the name term and sprites of one type,
 * and RewardsData finds the entry for a type. The catalogue is filled in the constructor, and its
 * methods only read it afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/economy/Reward.h"

namespace Golf {

// How one type of reward is shown.
struct RewardData {
    RewardType type = RewardType::Random;
    // Looked up by name() at each call, so the text itself is not kept here.
    std::string nameId;  // a term
    std::string icon;    // sprite names
    std::string shadow;
    JSON_FIELDS(type, nameId, icon, shadow)

    std::string name() const;
};

class RewardsData {
public:
    // From data/rewards.json.
    static RewardsData Load();
    explicit RewardsData(const std::vector<RewardData>& rewards);

    const std::map<RewardType, RewardData>& Rewards() const { return byType; }
    // This and the six accessors below throw std::out_of_range if the list had no entry of that
    // type. The references stay valid as long as the catalogue lives.
    const RewardData& Coins() const { return byType.at(RewardType::Coins); }
    const RewardData& Energy() const { return byType.at(RewardType::Energy); }
    const RewardData& PowerUpStepBack() const { return byType.at(RewardType::PowerUpStepBack); }
    const RewardData& PowerUpMagnet() const { return byType.at(RewardType::PowerUpMagnet); }
    const RewardData& PowerUpShield() const { return byType.at(RewardType::PowerUpShield); }
    const RewardData& PowerUpLaser() const { return byType.at(RewardType::PowerUpLaser); }
    const RewardData& GiftSmall() const { return byType.at(RewardType::GiftSmall); }

    // Writes the catalogue to the log.
    void ToJson() const;

private:
    std::map<RewardType, RewardData> byType;
};

}  // namespace Golf
