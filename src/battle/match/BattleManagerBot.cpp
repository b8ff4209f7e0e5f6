// BattleManager: the bot's connection, and what it says.
#include "battle/match/BattleManager.h"
#include "battle/match/LevelAgreement.h"
#include "battle/online/NakamaClient.h"
#include "battle/records/BattleRandom.h"
#include "engine/core/Random.h"
#include "services/analytics/Analytics.h"

namespace Golf::Battle {

// Picks a random account when no id is given. The bot's own id is known only once the callback
// runs, so until then `botId` stays as it was. The callback stores it before anything is sent,
// because BotSend addresses the message by `botId`.
void BattleManager::ConnectBot(const std::string& botCustomID, const std::string& botName) {
    const std::string account = botCustomID.empty() ? BattleRandom::GetRandomItem(botAccounts) : botCustomID;
    client->ConnectBotToSelf(account, botName, {}, [this, account](MultiPlayer::Nakama::NakamaBot& bot) {
        botId = bot.Id();
        botCustomId = account;
        BotSendConnected();
        if (Arena) Services::Analytics::SendEvent("battle_bot_connected", "arena", Arena->id);
    });
}

void BattleManager::RemoveBot() {
    client->CancelPendingBot();
    if (botId.empty()) return Log("No Bot Player to remove");
    // std::exchange empties `botId` before the disconnect begins, so IsBotConnected no longer
    // finds this bot while it closes.
    client->DisconnectBotPlayer(std::exchange(botId, {}));
}

bool BattleManager::IsBotConnected() const {
    return client->GetBot(botId) != nullptr;
}

std::string BattleManager::GetRandomAvatar() const {
    return GetAvatarID(Random::Range(0, static_cast<int>(avatars.size())));
}

void BattleManager::BotSend(const BattleMessage& message) {
    client->SendMessageFromBot(botId, static_cast<int>(message.Channel), message.ToJson());
}

void BattleManager::BotSendConnected() {
    Log("Bot Send: Connected");
    BotSend(BattleStateMessage(PlayerState::Connected));
}

void BattleManager::BotSendLevelsSync() {
    // Needs an arena: SendLevelSyncMessage has checked for one before it calls this.
    BotSend(LevelAgreement::GetRandomLevels(*Arena));
}

void BattleManager::BotSendReady() {
    Log("Bot Send: Ready");
    BotSend(BattleStateMessage(PlayerState::Ready));
}

void BattleManager::BotSendPlaying() {
    BotSend(BattleStateMessage(PlayerState::Playing));
}

void BattleManager::BotSendPosition() {
    // The bot's ball is the opponent's ball on this device, so without that player there is no
    // position to report.
    if (!OpponentPlayer) return;
    Log("Bot Send: Position = {}", OpponentPlayer->GetBallPosition());
    BotSend(BattlePositionMessage(OpponentPlayer->GetBallPosition()));
}

void BattleManager::BotSendShootMessage(Vec3 force) {
    if (!OpponentPlayer) return;
    Log("Bot Send: Shoot - force = {}", force);
    BotSend(BattleShootMessage(OpponentPlayer->GetBallPosition(), force));
}

void BattleManager::BotSendChatMessage(Emoji emoji) {
    Log("Bot Send: Chat Emoji");
    BotSend(BattleChatMessage(emoji));
}

void BattleManager::BotSendFinished() {
    if (!CurrentLevel()) return;
    Log("Bot Send: Level Data");
    // The record is completed here before it is sent. When the message comes back, IsSettled finds
    // it equal to the held one and lets it through, and the opponent's state becomes `Finished`.
    Session->Opponent()->CompleteLevel();
    BotSend(BattleStateMessage(PlayerState::Finished, OpponentPlayer->CurrentLevel()));
}

}  // namespace Golf::Battle
