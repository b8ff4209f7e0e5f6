/*
 * Gives the arena tests their steps through the battle screen, from the nickname to the result
 * window. The steps build on each other: open the arenas, bring a rival, start the search, meet
 * the rival, start the battle. The player acts through the game's own controls, while the rival is
 * a second client that the test moves directly.
 */
#pragma once

#include <span>

#include "battle/match/BattleManager.h"
#include "course/hud/IBattleHud.h"
#include "engine/ui/InputField.h"
#include "play/menu/MenuTest.h"
#include "support/Rival.h"

namespace Golf {

// A player with a full purse, on the way through the battle screen.
class ArenasTest : public MenuTest {
protected:
    static constexpr int PURSE = 1000;
    static constexpr const char* SAVE = "PanelInputField.OnClickSave";
    static constexpr const char* ENTER = "PanelBattleArena.OnClickBattle";
    static constexpr const char* PLAY = "WindowBattleSearch.OnClickPlay";
    static constexpr const char* CANCEL = "WindowBattleSearch.OnClickCancel";
    static constexpr const char* SUBMIT = "WindowBattleResult.OnPressSubmit";
    static constexpr const char* CHAT = "UIPanelChat.SwitchPanelVisibility";
    static constexpr double BOT_WAIT = 40;  // beyond half of the longest estimate

    static Battle::BattleManager& battle() { return Battle::BattleManager::instance(); }
    static const Battle::ArenaData& arena() { return Battle::ArenaData::All().front(); }
    static int price() { return arena().EnterPrice.Value; }
    static bool IsInMatch() { return battle().MatchStatus() == MultiPlayer::MatchStatus::InMatch; }
    static void SetCoins(int amount) {
        // Adds the difference to what is there: with 300 coins, asking for 1000 adds 700, and
        // asking for less adds a negative amount.
        CurrenciesManager::instance().AddCurrency({CurrencyID::Coin, amount - coins().Value()});
    }

    void OpenBattleScreen(int levelsWon = 1) {
        StartAtHome(levelsWon);
        SetCoins(PURSE);
        Press("PanelMainMenu.battle");
    }

    void TypeNickname(std::string_view name) {
        Tap("Nickname");
        // Empties the field first, so that the typed name does not join an earlier one.
        FindComponent<InputField>()->SetText("");
        Do(Json::Object{{"do", "type"}, {"text", name}});
    }

    void OpenArenas(int levelsWon = 1) {
        OpenBattleScreen(levelsWon);
        TypeNickname("Birdie");
        Press(SAVE);
    }

    void BringRival(const std::string& nickname = "Pickle", const std::string& avatar = "frog") {
        // Replaces any earlier rival. The steps around the next call give the connection and then
        // the new name time to get through.
        rival.emplace("Rival");
        Step(0.3);
        rival->client->UpdateMyPlayerInfo(nickname, avatar);
        Step(0.3);
    }

    // From a running search to the Play button.
    void MeetRival() {
        // The player's own search must be running already, as nothing here starts it.
        rival->Search(arena().id);
        UntilControl(PLAY);
        Step(0.5);
    }

    // From the Play button to the first shot. The rival's proposal loses, so the courses are the player's.
    void StartBattleWithRival() {
        Tap(PLAY);
        // Throws if the player has made no proposal yet, so the tap has to come first.
        auto proposal = battle().LocalPlayer->LevelsMessage.value();
        // The lower number wins: against the player's 41, the rival's 42 loses.
        ++proposal.RandomId;
        rival->Say(proposal);
        UntilScene(Core::GameFlow::SCENE_BATTLE_ARENA);
        rival->Say(Battle::BattleStateMessage(Battle::PlayerState::Ready));
        UntilState("Aiming");
    }

    void EnterBattleWithRival(const std::string& nickname = "Pickle") {
        OpenArenas();
        BringRival(nickname);
        Tap(ENTER);
        MeetRival();
        StartBattleWithRival();
    }

    struct Round {
        float seconds;  // on each course
        int coins;      // on each course
    };

    // Writes the first `courses` of the battle as played, and ends the present one.
    void ShowResult(int courses, Round local, Round opponent) {
        for (const auto& [player, round] :
             {std::pair{battle().Session->Local(), local}, {battle().Session->Opponent(), opponent}}) {
            // `courses` must be at least 1 and no more than the battle has. With 2, the present
            // course is index 1, and courses 0 and 1 are filled in: 30 seconds and 5 coins each
            // make 60 seconds and 10 coins.
            player->CurrentLevelIndex = courses - 1;
            for (Battle::BattleLevelData& level : std::span(player->Levels).first(courses)) {
                level.TimeStart = Battle::BattleClock::NowTimestamp();
                level.FixTimePlayed_InSeconds(round.seconds);
                level.CoinsCollected = round.coins;
                level.IsCompleted = true;
            }
        }
        auto& hud = *FindComponent<World::IBattleHud>();
        hud.HideTopPanel(false);
        hud.OpenResultWindow();
    }

    // Empty until BringRival; the other steps with a rival use it unchecked.
    std::optional<Testing::Rival> rival;
};

}  // namespace Golf
