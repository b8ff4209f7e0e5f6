/*
 * Fills one player's strip and refreshes its figures. SetPlayer keeps a share in the player, so
 * that UpdateCoins and UpdateTime can later read the current session without being handed it
 * again. Both leave their labels alone while there is no session.
 */
#include "ui/battle/players/PanelBattlePlayer.h"

#include <fmt/format.h>

#include "battle/match/BattlePlayer.h"

namespace Golf::UI {
namespace {

constexpr const char* NOT_STARTED = "--";

}  // namespace

void PanelBattlePlayer::SetPlayer(std::shared_ptr<const Battle::BattlePlayer> newPlayer) {
    player = std::move(newPlayer);
    if (player && player->Info) {
        panelPlayerInfo->SetPlayerInfo(*player->Info);
    } else {
        panelPlayerInfo->SetLoading();
    }
    if (!player) {
        for (Text* label : labelsTime) label->SetText(NOT_STARTED);
    }
    // Stands until a session supplies a real count.
    labelCoins->SetText("0");
    UpdateCoins();
    UpdateTime();
}

void PanelBattlePlayer::UpdateCoins() {
    if (player && player->Session) labelCoins->SetText(std::to_string(player->Session->CoinsCollected()));
}

void PanelBattlePlayer::UpdateTime() {
    if (!player || !player->Session) return;
    const auto& levels = player->Session->Levels;
    // The shorter list sets the limit, so a surplus label keeps its text.
    for (std::size_t i = 0; i < std::min(labelsTime.size(), levels.size()); ++i) {
        const bool hasTime = levels[i].IsCompleted || levels[i].TimeStart > 0;
        labelsTime[i]->SetText(hasTime ? fmt::format("{:.1f}", levels[i].TimePlayed()) : NOT_STARTED);
    }
}

}  // namespace Golf::UI
