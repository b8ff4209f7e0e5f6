/*
 * Makes up the bot's profile: the caller supplies id and avatar, and the nickname is drawn here,
 * either a guest's tag or a given and a family name from a JSON asset.
 */
#include "battle/bot/BotIdentity.h"

#include "battle/records/BattleRandom.h"
#include "engine/core/Random.h"
#include "engine/storage/Assets.h"

namespace Golf::Battle::BotIdentity {
namespace {

constexpr std::string_view GLYPHS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr float GUEST_SHARE = 0.75f;
constexpr int GUEST_HASH_LENGTH = 6;

struct Names {
    std::vector<std::string> given;
    std::vector<std::string> family;
    JSON_FIELDS(given, family)
};

Names LoadNames() {
    return Assets::Load<Names>("data/bot_names.json");
}

}  // namespace

MultiPlayer::PlayerInfo GetBotRandomInfo(std::string id, std::string avatarId) {
    MultiPlayer::PlayerInfo info;
    info.UserId = std::move(id);
    info.Nickname = GetRandomNickname();
    info.AvatarUrl = std::move(avatarId);
    return info;
}

std::string GetRandomNickname() {
    if (Random::Value() <= GUEST_SHARE) return "Guest#" + GetRandomHash(GUEST_HASH_LENGTH);
    // A variable of its own fixes the order of the two draws, which the operands of + would leave
    // open.
    const std::string given = GetRandomName();
    return given + " " + GetRandomSecondName();
}

std::string GetRandomName() {
    // The list is loaded anew on each call and lives until the return value is built.
    return BattleRandom::GetRandomItem(LoadNames().given);
}

std::string GetRandomSecondName() {
    return BattleRandom::GetRandomItem(LoadNames().family);
}

std::string GetRandomHash(int length) {
    std::string hash(length, ' ');
    // There are 62 glyphs, so the index runs from 0 to 61 and the upper bound must be exclusive.
    for (char& glyph : hash) glyph = GLYPHS[Random::Range(0, static_cast<int>(GLYPHS.size()))];
    return hash;
}

}  // namespace Golf::Battle::BotIdentity
