/*
 * Sets up the battle manager on one object: its network client, the server's address and key, the
 * bot accounts, the templates for the balls and the avatars. At the end it connects the manager to
 * the course through the IBattle interface.
 */
#include "app/templates/versus/BattleSetUp.h"

#include "app/templates/versus/BattleBalls.h"
#include "battle/match/BattleForCourse.h"
#include "battle/online/NakamaClient.h"
#include "engine/storage/AppSettings.h"
#include "platform/net/ServiceSettings.h"

namespace Golf::App {
namespace {

struct BattleSettings {
    std::vector<std::string> botAccounts;
    JSON_FIELDS(botAccounts)
};

// The names become sprite paths below: "fox" turns into "avatars/fox". A new id needs a picture of
// that name.
constexpr const char* AVATAR_IDS[] = {"fox",    "frog", "cat", "dog",   "panda",   "bear",
                                      "rabbit", "owl",  "pig", "koala", "penguin", "lion"};

}  // namespace

void AddBattleManager(GameObject& object) {
    auto& battle = object.AddComponent<Battle::BattleManager>();
    battle.client = object.AddComponent<MultiPlayer::NakamaClient>();

    const auto server = Platform::GameServerSettings::Load();
    battle.ServerUrl = server.url;
    battle.ServerKey = server.key;
    battle.botAccounts = AppSettings::Section<BattleSettings>("battle").botAccounts;

    // Pairs of a name and a builder.
    battle.originLocalBall = {"[Ball] Local", BuildLocalBattleBall};
    battle.originOpponentBall = {"[Ball] Opponent", BuildOpponentBall};
    battle.originOpponentBot = {"[Ball] Bot", BuildBotBall};
    battle.defaultAvatar = "avatars/default";
    battle.defaultFlag = "flags/default";
    for (const char* id : AVATAR_IDS) battle.avatars.emplace_back(fmt::format("avatars/{}", id));

    // Comes last, so the course meets a manager whose fields are already filled.
    Wire<World::IBattle>::Connect<Battle::BattleForCourse>(battle);
}

}  // namespace Golf::App
