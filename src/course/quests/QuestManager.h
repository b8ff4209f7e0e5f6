#pragma once

#include <string>

#include "course/data/Quest.h"
#include "engine/core/Event.h"
#include "foundation/singletons/Singleton.h"

namespace Golf {

namespace World {
class LevelController;
}

// Follows the optional goal of the level being played, from the events of play.
class QuestManager final : public Utilites::SingletonSelfCreator<QuestManager> {
public:
    // `cleared` is a quest that an earlier win has already completed.
    enum class Status { none, open, failed, completed, cleared };

    static constexpr const char* PREFAB_PATH = "Prefabs/Managers/QuestManager";

    // Also raised with `open` again when a quest that is still open makes progress.
    Event<Status> OnStatusChange;
    Event<const Quest&> OnCompleteQuest;
    Event<const Quest&> OnFailedQuest;

    Status status() const { return currentStatus; }
    // Completed in this attempt, so its prize is due.
    bool IsQuestCompleted() const;

    CurrencyPrice GetQuestReward() const;
    std::string GetQuestDescription() const;
    static std::string GetQuestDescription(const Quest& quest);
    static std::string GetQuestTitle(const Quest& quest);
    static std::string GetQuestComplete();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string prefabPath() const override { return PREFAB_PATH; }

    void LevelStart(const World::LevelController& level);
    void PowerUpUsed(int id);
    void CoinCollected(int coins);
    void HitUsed(int hitsUsed);
    template <Quest::Type forbidding>
    void FailIf(int count);
    void LevelComplete();

    void SetStatus(Status status);
    void SetStatusFailed();
    void SetStatusCompleted();
    // Tells the overlay again that the quest is open, because it has come closer.
    void UpdateStatusProgress();

    Status startStatus = Status::none;
    Status currentStatus = Status::none;
};

}  // namespace Golf
