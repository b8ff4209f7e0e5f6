/*
 * Brings up the managers that outlive this scene by asking for their instances, then gathers
 * analytics, the battle manager and Facebook on one kept object.
 */
#include "app/scenes/StartScene.h"

#include "app/flow/GameManager.h"
#include "app/flow/LoadingManager.h"
#include "app/templates/services/AnalyticsSetUp.h"
#include "app/templates/versus/BattleSetUp.h"
#include "app/templates/widgets/SaveWarningBar.h"
#include "course/quests/QuestManager.h"
#include "foundation/achievements/AchievementManager.h"
#include "foundation/singletons/KeepAlive.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "services/social/FacebookManager.h"

namespace Golf::App {

void BuildStartScene() {
    // The returned references are dropped on purpose: asking for the loading manager is what
    // creates it.
    Core::GameManager::instance();
    Core::LoadingManager::instance();
    SoundsAndMusicHolder::instance();
    AddSaveWarningBar();
    // They count only what happens while they exist.
    QuestManager::instance();
    AchievementManager::instance();

    // Marked to be kept before the services are given it.
    GameObject& services = GameObject::Create("Services");
    services.AddComponent<Utilites::KeepAlive>();
    AddAnalytics(services);
    AddBattleManager(services);
    services.AddComponent<Services::GolfFacebook::FacebookManager>();
}

}  // namespace Golf::App
