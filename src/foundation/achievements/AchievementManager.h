#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/achievements/Achievement.h"
#include "foundation/singletons/Singleton.h"

namespace Golf {

// Feeds the achievements from what happens on the courses, in quests and in battles alike.
class AchievementManager final : public Utilites::SingletonSelfCreator<AchievementManager> {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/Managers/AchievementManager";

    // Raised for each tier reached, while the achievement still shows that tier.
    static Event<Achievement&>& OnComplete();
    static std::vector<AchievementSave> GetStartAchivements() { return AchievementSave::StartList(); }

    std::vector<AchievementData> achivementData = AchievementData::LoadAll();

    std::map<Achievement::ID, Achievement>& achivements();
    std::map<Achievement::ID, Achievement> LoadAchivements() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::string prefabPath() const override { return TEMPLATE_PATH; }

private:
    template <class Change>
    void ForEachSubscription(Change change);
    template <Achievement::ID Counter>
    void CountOne(int /*payload*/);
    void OnDrown(int /*drowns*/);
    void OnLevelComplete();

    std::map<Achievement::ID, Achievement> byId;
};

}  // namespace Golf
