/*
 * Moves a player's dot and packs its position as JSON for the other screens.
 */
#include "ui/testscreens/NakamaDemoPlayer.h"

#include "engine/core/Time.h"

namespace Golf::MultiPlayer::Nakama::Demo {

void NakamaDemoPlayer::SetPlayerData(OnlinePlayer newPlayer) {
    player = std::move(newPlayer);
    label->text = player->Nickname();
}

void NakamaDemoPlayer::MoveTo(Vec2 point) {
    const Vec3 from(Vec2(transform().position()), 0);
    // The step is capped at speed times frame time: 5 units a second over 0.02 seconds gives 0.1
    // units.
    transform().SetPosition(MoveTowards(from, Vec3(point, 0), MoveSpeed * Time::deltaTime()));
}

std::string NakamaDemoPlayer::GetDataString() const {
    return ToJson(NakamaDemoPlayerData{Vec2(transform().position())}).Dump();
}

}  // namespace Golf::MultiPlayer::Nakama::Demo
