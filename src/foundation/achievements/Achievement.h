#pragma once

#include <string>

#include "foundation/achievements/AchievementData.h"

namespace Golf {

// One achievement with its three tiers. Its progress lives only in the player record, so that it counts on from a
// merged cloud copy.
class Achievement {
public:
    using ID = AchievementID;
    // A complete state waits for its reward to be claimed.
    enum class State {
        firstProgress,
        firstComplete,
        secondProgress,
        secondComplete,
        thirdProgress,
        thirdComplete,
        fullyComplete,
    };

    explicit Achievement(AchievementData data) : data(std::move(data)) {}

    const AchievementData data;

    const AchievementSave& save() const { return Stored(); }
    ID id() const { return data.ID; }
    State state() const;
    int Value() const { return save().value; }
    std::string Title() const;
    std::string Description() const;

    // The current tier, from 0, and what belongs to it.
    int stateIndex() const;
    int Target() const { return data.count[stateIndex()]; }
    CurrencyPrice Reward() const { return data.reward[stateIndex()]; }
    const std::string& StoreID() const { return data.storeID[stateIndex()]; }
    float ProgressPercent() const;
    bool IsCompleted() const { return Value() >= Target(); }
    bool InProgress() const;

    // The counter never goes down. Both answer its new value.
    int AddValue(int amount) { return SetValue(Value() + amount); }
    int SetValue(int value);
    // Completes the tier when its target is reached.
    void CheckComplete();
    // Opens the next tier after a completed one. The caller grants the reward, read before the call.
    bool ClaimReward();

private:
    AchievementSave& Stored() const;
    void NextState();
    void Save() const;
};

}  // namespace Golf
