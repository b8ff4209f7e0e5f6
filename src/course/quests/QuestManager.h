#pragma once

#include <string>
#include <string_view>

#include "course/data/Quest.h"
#include "engine/core/Event.h"
#include "foundation/progress/PowerUpID.h"
#include "foundation/singletons/SingletonSelfCreator.h"

namespace Golf {

// Follows the optional goal of the level being played, from the events of play.
class QuestManager final : public Utilites::SingletonSelfCreator<QuestManager> {
public:
    // `cleared` is a quest that an earlier win has already completed.
    enum class Status { none, open, failed, completed, cleared };

    static constexpr const char* PREFAB_PATH = "Prefabs/Managers/QuestManager";

    // Also raised with `open` again when a quest that is still open makes progress.
    Event<Status> OnStatusChange;
    Event<const World::Quest&> OnCompleteQuest;
    Event<const World::Quest&> OnFailedQuest;

    Status status() const { return currentStatus; }
    // Completed in this attempt, so its prize is due.
    bool IsQuestCompleted() const;

    CurrencyPrice GetQuestReward() const;
    std::string GetQuestDescription() const;
    static std::string GetQuestDescription(const World::Quest& quest);
    static std::string GetQuestTitle(const World::Quest& quest);
    static std::string GetQuestComplete();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LevelStart();
    void PowerUpUsed(PowerUpID id);
    void CoinCollected();
    void HitUsed();
    void FailIf(World::Quest::Type type);
    void LevelComplete();

    void SetStatus(Status status);
    void SetStatusFailed();
    void SetStatusCompleted();

    Status startStatus = Status::none;
    Status currentStatus = Status::none;
};

std::string_view ToString(QuestManager::Status status);

}  // namespace Golf
