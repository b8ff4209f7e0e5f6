#pragma once

#include "battle/online/PlayerInfo.h"

// Who the bot appears to be: somebody new in each battle.
namespace Golf::Battle::BotIdentity {

MultiPlayer::PlayerInfo GetBotRandomInfo(std::string id, std::string avatarId);
// Mostly a guest's, as among real players; one time in four a full name.
std::string GetRandomNickname();
std::string GetRandomName();
std::string GetRandomSecondName();
std::string GetRandomHash(int length);

}  // namespace Golf::Battle::BotIdentity
