// NakamaClient: the in-app bots.
#include "battle/online/NakamaClient.h"

namespace Golf::MultiPlayer {

using Nakama::NakamaBot;

void NakamaClient::ConnectBotToSelf(const std::string& customBotID, const std::string& botName,
                                    const SessionParams& vars, BotCallback onConnected, ErrorCallback onError) {
    if (!nakamaClient) return LogError("Can't connect bot! Client == null");

    CancelPendingBot();
    NakamaBot& bot = bots.AddPending(std::make_unique<NakamaBot>(nakamaClient, customBotID, botName));
    onPendingBotConnected = std::move(onConnected);
    bot.OnGaveUp.Add([this, &bot] {
        if (bots.pending() == &bot) CancelPendingBot();
    });
    bot.ConnectBotToPlayer(
        selfInfo.get(), matchFilter, vars, [this] { CompleteJoin(); }, std::move(onError));
}

void NakamaClient::CancelPendingBot() {
    bots.ClosePending();
    if (!joining) return;
    joining->isWithPendingBot = false;
    CompleteJoin();
}

void NakamaClient::SendMessageFromBot(const std::string& botId, int channel, const std::string& message) {
    if (NakamaBot* bot = RequireBot(botId)) bot->SendMessageFromBot(channel, message);
}

void NakamaClient::DisconnectBotPlayer(const std::string& botId) {
    if (RequireBot(botId)) bots.Close(botId);
}

NakamaBot* NakamaClient::RequireBot(const std::string& botId) const {
    NakamaBot* bot = GetBot(botId);
    if (!bot) LogError("Can't find bot with id = {}", botId);
    return bot;
}

}  // namespace Golf::MultiPlayer
