/*
 * Builds the achievement rows on the first update and only refreshes them on later ones, using the
 * empty row list as the sign that nothing is built.
 */
#include "ui/lists/PanelAchievements.h"

#include "foundation/achievements/AchievementManager.h"

namespace Golf::UI {

void PanelAchievements::UpdateUI() {
    if (listAchievements.empty()) return Init();
    for (AchievementUI* row : listAchievements) row->UpdateUI();
}

void PanelAchievements::Init() {
    AchievementManager& manager = AchievementManager::instance();
    for (const AchievementData& data : manager.achivementData) {
        GameObject& row = Instantiate(originListElement, content);
        row.name += EnumName(data.ID);
        // Init on the row also draws it, so the first update needs no second pass. The lookup uses
        // at, which throws if an id in the data has no achievement.
        listAchievements.emplace_back(row.GetComponent<AchievementUI>())->Init(manager.achivements().at(data.ID));
    }
}

}  // namespace Golf::UI
