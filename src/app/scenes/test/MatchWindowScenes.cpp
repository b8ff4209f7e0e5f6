/*
 * Stages the start and result windows of a match without a room. AddStage connects a flow that
 * stays put, creates the battle manager and lays out the interface; a bench on the root then plays
 * the rival and opens the windows. The bench fills the battle manager in its Start, which the
 * windows and the paid entry depend on.
 */
#include "app/scenes/test/MatchWindowScenes.h"

#include "app/templates/battle/BattleWindows.h"
#include "app/templates/kit/Kit.h"
#include "app/templates/menu/TopBar.h"
#include "app/templates/versus/BattleSetUp.h"
#include "battle/match/BattleManager.h"
#include "engine/scene/Scenes.h"
#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "ui/battle/results/WindowStartMultiPlayer.h"
#include "ui/battle/results/WindowWinMultiPlayer.h"

namespace Golf::App {
namespace {

using Battle::BattleManager;

constexpr int OPPONENT_SCORE = 1000;

// Lets the windows call the flow as they do in the game. Requests for levels, arenas and sign-up
// are swallowed, so that nothing leads out of the scene.
class StayingFlow final : public Core::GameFlow {
public:
    // The reload passes through AddStage again, which finds this flow still connected and keeps
    // it.
    void LoadMainMenu(UI::ScreenID, bool) override { Scenes::Load(Scenes::activeIndex()); }
    void StartQuestLevel(int, bool) override {}
    void ReplayQuestLevel(bool) override {}
    void NextQuestLevel(bool) override {}
    void StartBattleArena(int, int, bool) override {}
    void SignUpAsGuest() override {}
    void SignUpByFacebook() override {}
    void SignUpByGameCenter() override {}
    void SignUpByApple() override {}
};

// The info object must be set first, because the nickname and the avatar are written through it.
Battle::BattlePlayerPtr MadeUpPlayer(const std::string& nickname, const std::string& avatar) {
    auto player = std::make_shared<Battle::BattlePlayer>(nullptr);
    player->SetPlayerInfo(std::make_shared<MultiPlayer::PlayerInfo>());
    player->Info->Nickname = nickname;
    player->Info->AvatarUrl = avatar;
    return player;
}

// Plays the part of the room that would open the windows.
class MatchBench final : public Component {
public:
    void Start() override {
        BattleManager& battle = BattleManager::instance();
        // Holds the first arena, whose price is the one charged on entry. The list must not be
        // empty, since front() has no answer for that.
        battle.Arena = std::make_shared<const Battle::ArenaData>(Battle::ArenaData::All().front());
        battle.LocalPlayer = local;
        battle.OpponentPlayer = opponent;
        opponent->Score = OPPONENT_SCORE;
    }

    void OnClickEnter() const {
        // The price is taken before the window opens. When the purchase is refused, the press has
        // no further effect.
        if (CurrenciesManager::instance().TryBuy(BattleManager::instance().Arena->EnterPrice)) start->Open(level);
    }
    void OnClickJoin() const { start->OnPlayerJoinRoom(opponent); }
    void OnClickLeave() const { start->OnPlayerLeftRoom(*opponent); }

    // The lead is how far the local player is ahead of the rival's 1000: 1 gives 1001 and a win, 0
    // gives a draw at 1000, and -1 gives 999 and a loss. The score is written before the window
    // opens, so that it is there to be read.
    void OnClickFinish(int lead) const {
        local->Score = OPPONENT_SCORE + lead;
        result->Open(level);
    }

    Handle<UI::WindowStartMultiPlayer> start;
    Handle<UI::WindowWinMultiPlayer> result;

private:
    // Left at its defaults, as no course is played here; both windows are opened with it.
    World::LevelData level;
    Battle::BattlePlayerPtr local = MadeUpPlayer("You", "fox");
    Battle::BattlePlayerPtr opponent = MadeUpPlayer("Pickle", "frog");
};

// Has to run before a bench starts, as it creates the battle manager that the bench fills. The
// callers add their own buttons and window to the interface it answers.
Interface AddStage() {
    // Replacing the flow from within its own call would destroy it.
    if (!dynamic_cast<StayingFlow*>(Wire<Core::GameFlow>::Find())) Wire<Core::GameFlow>::Connect<StayingFlow>();
    AddBattleManager(GameObject::Create("Battle"));
    const Interface ui = AddInterface("[UI] Match");
    AddBackdrop(ui.back, Theme::BATTLE_BACKDROP);
    AddTopBar(ui.front, ui.front, false).isVisible = true;
    return ui;
}

}  // namespace

void BuildMatchStartScene() {
    const Interface ui = AddStage();
    auto& bench = ui.root.Add<MatchBench>();
    ui.overlay.Button(Theme::GREEN, 560, 132, "Pay and enter").OnClick(HANDLER(bench, OnClickEnter));

    const Node window = AddStartMultiPlayerWindow(ui.windows);
    bench.start = window;
    // The rival's buttons are placed inside the window, so they come and go with it.
    const Node room = AddSafeArea(window).Row().Bottom(0, 180);
    room.Button(Theme::NAVY, 420, 100, "Rival joins").OnClick(HANDLER(bench, OnClickJoin));
    room.Button(Theme::NAVY, 420, 100, "Rival leaves").OnClick(HANDLER(bench, OnClickLeave));
}

void BuildMatchResultScene() {
    const Interface ui = AddStage();
    auto& bench = ui.root.Add<MatchBench>();
    const Node outcomes = ui.overlay.Column(40);
    outcomes.Button(Theme::GREEN, 480, 132, "Win").OnClick(HANDLER(bench, OnClickFinish, 1));
    outcomes.Button(Theme::BLUE, 480, 132, "Draw").OnClick(HANDLER(bench, OnClickFinish, 0));
    outcomes.Button(Theme::RED, 480, 132, "Lose").OnClick(HANDLER(bench, OnClickFinish, -1));

    bench.result = AddWinMultiPlayerWindow(ui.windows);
    // No new match can begin here, so a paid replay just closes the window.
    bench.result->OnReplayPaid.Add(bench.result.get(), &UI::WindowPopUp::Close);
}

}  // namespace Golf::App
