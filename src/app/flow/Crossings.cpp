/*
 * Joins interfaces that lower floors call to the code that answers them. The classes here keep no
 * state and pass calls on: scene changes and sign-ups to the GameManager, currency reports to the
 * analytics, identity questions to a dialog. ConnectCrossings wires them for the run, and a call
 * can reach them only after that.
 */
#include "app/flow/Crossings.h"

#include "app/flow/GameManager.h"
#include "engine/scene/Template.h"
#include "foundation/economy/CurrencyReports.h"
#include "foundation/progress/GameData.h"
#include "services/analytics/Analytics.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "ui/loading/DialogLogIn.h"

namespace Golf::App {
namespace {

class FlowByGameManager final : public Core::GameFlow {
public:
    void LoadMainMenu(UI::ScreenID screenID, bool showAd) override { game().LoadMainMenu(screenID, showAd); }
    void StartQuestLevel(int levelNum, bool showAd) override { game().StartQuestLevel(levelNum, showAd); }
    void ReplayQuestLevel(bool showAd) override { game().ReplayQuestLevel(showAd); }
    void NextQuestLevel(bool showAd) override { game().NextQuestLevel(showAd); }
    void StartBattleArena(int worldNum, int levelNum, bool showAd) override {
        game().StartBattleArena(worldNum, levelNum, showAd);
    }
    void SignUpAsGuest() override { game().SignUpAsGuest(); }
    void SignUpByFacebook() override { game().SignUpByFacebook(); }
    void SignUpByGameCenter() override { game().SignUpByGameCenter(); }
    void SignUpByApple() override { game().SignUpByApple(); }

private:
    // Looked up at each call and not kept, so the wiring itself does not need the manager.
    static Core::GameManager& game() { return Core::GameManager::instance(); }
};

class ReportsToAnalytics final : public CurrencyReports {
public:
    void ReportEarn(const std::string& currency, float value) override {
        Services::Analytics::SendVirtualCurrencyEarn(currency, value);
    }
    // The value goes on as given; no sign is changed for a spend.
    void ReportSpend(const std::string& productName, const std::string& currency, float value) override {
        Services::Analytics::SendVirtualCurrencySpend(productName, currency, value);
    }
};

class PromptByDialog final : public Platform::IdentityPrompt {
public:
    // Each question gets a dialog of its own, which takes over the callback. The template must
    // carry a DialogLogIn, since the component is used without a check.
    void Ask(Platform::IdentityKind kind, Answer onAnswer) override {
        GameObject& dialog = Instantiate(Resources::Get(UI::DialogLogIn::TEMPLATE_PATH));
        dialog.GetComponent<UI::DialogLogIn>()->Ask(kind, std::move(onAnswer));
    }
};

}  // namespace

void ConnectCrossings() {
    Wire<Core::GameFlow>::Connect<FlowByGameManager>();
    Wire<CurrencyReports>::Connect<ReportsToAnalytics>();
    // Connected as it is, with no class of this file in between.
    Wire<IRemoteConfig<GameData>>::Connect<Services::RemoteConfigs::FirebaseRemoteConfig<GameData>>();
    Wire<Platform::IdentityPrompt>::Connect<PromptByDialog>();
}

}  // namespace Golf::App
