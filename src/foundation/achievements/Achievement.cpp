/*
 * Moves an achievement through its states, which alternate between progress and complete for the
 * three tiers. A rising value completes the current tier and a claim opens the next, both through
 * NextState(), on the entry in the player record.
 */
#include "foundation/achievements/Achievement.h"

#include <algorithm>

#include "engine/storage/Localization.h"
#include "foundation/achievements/AchievementManager.h"
#include "foundation/progress/ProgressManager.h"
#include "foundation/record/RecordRepair.h"

namespace Golf {

// Reads come through here too, so even a getter may rebuild a list that is too short.
AchievementSave& Achievement::Stored() const {
    std::vector<AchievementSave>& saves = ProgressManager::playerData().Achievement;
    if (saves.size() < AchievementSave::COUNT) saves = RecordRepair::InIdOrder(saves);
    return saves.at(static_cast<int>(id()));
}

Achievement::State Achievement::state() const {
    return std::clamp(static_cast<State>(save().state), State::firstProgress, State::fullyComplete);
}

std::string Achievement::Title() const {
    return Localization::Text(data.title);
}

std::string Achievement::Description() const {
    return Localization::Text(data.description);
}

// States 0 and 1 give tier 0, 4 and 5 give tier 2; the final state 6 would give 3 and is held at
// 2.
int Achievement::stateIndex() const {
    return std::min<int>(static_cast<int>(state()) / 2, AchievementData::TIERS - 1);
}

float Achievement::ProgressPercent() const {
    return InverseLerp(0, static_cast<float>(Target()), static_cast<float>(Value()));
}

bool Achievement::InProgress() const {
    return state() == State::firstProgress || state() == State::secondProgress || state() == State::thirdProgress;
}

int Achievement::SetValue(int value) {
    if (value > Value()) {
        Stored().value = value;
        CheckComplete();
        Save();
    }
    return Value();
}

void Achievement::CheckComplete() {
    if (!IsCompleted() || !InProgress()) return;
    NextState();
    AchievementManager::OnComplete()(*this);
}

bool Achievement::ClaimReward() {
    if (InProgress() || !IsCompleted()) return false;
    NextState();
    // The counter runs on across tiers: with targets 10 and 20 and a value of 25, claiming the
    // first completes the second at once.
    CheckComplete();
    Save();
    return true;
}

void Achievement::NextState() {
    if (state() != State::fullyComplete) Stored().state = static_cast<int>(state()) + 1;
}

void Achievement::Save() const {
    ProgressManager::SaveAchivement(static_cast<int>(id()), save());
}

}  // namespace Golf
