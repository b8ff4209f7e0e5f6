/*
 * Moves bots from pending to joined, and through Retire into closing. Retire starts the disconnect
 * but keeps the object alive, until a later retirement finds it at NoMatch and drops it.
 */
#include "battle/online/BotTable.h"

namespace Golf::MultiPlayer::Nakama {

NakamaBot& BotTable::AddPending(std::unique_ptr<NakamaBot> bot) {
    ClosePending();
    pendingBot = std::move(bot);
    return *pendingBot;
}

NakamaBot& BotTable::RecordPending() {
    // There must be a pending bot. Its id is copied before the move empties the pointer.
    const std::string id = pendingBot->Id();
    Close(id);
    return *(joined[id] = std::move(pendingBot));
}

NakamaBot* BotTable::Find(const std::string& botId) const {
    const auto entry = joined.find(botId);
    return entry == joined.end() ? nullptr : entry->second.get();
}

void BotTable::Close(const std::string& botId) {
    if (const auto entry = joined.extract(botId)) Retire(std::move(entry.mapped()));
}

void BotTable::CloseAll() {
    ClosePending();
    // The map is emptied first, so Find no longer returns bots that are being disconnected.
    for (auto& [id, bot] : std::exchange(joined, {})) Retire(std::move(bot));
}

void BotTable::Retire(std::unique_ptr<NakamaBot> bot) {
    if (!bot) return;
    std::erase_if(closing, [](const auto& earlier) { return earlier->Status() == MatchStatus::NoMatch; });
    bot->Disconnect();
    closing.push_back(std::move(bot));
}

}  // namespace Golf::MultiPlayer::Nakama
