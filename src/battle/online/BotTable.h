#pragma once

#include "battle/online/NakamaBot.h"

namespace Golf::MultiPlayer::Nakama {

// Owns a client's bots: the one on its way into a match, those that are in one, and those whose connection is still
// closing. Whichever way a bot goes out of the table, its connection is closed.
class BotTable {
public:
    // Takes the place of a bot that is still on its way.
    NakamaBot& AddPending(std::unique_ptr<NakamaBot> bot);
    NakamaBot* pending() const { return pendingBot.get(); }
    void ClosePending() { Retire(std::move(pendingBot)); }

    // Records the pending bot under its server user id, in the place of an earlier entry.
    NakamaBot& RecordPending();
    NakamaBot* Find(const std::string& botId) const;
    void Close(const std::string& botId);
    void CloseAll();

private:
    void Retire(std::unique_ptr<NakamaBot> bot);

    std::unique_ptr<NakamaBot> pendingBot;
    std::map<std::string, std::unique_ptr<NakamaBot>> joined;
    std::vector<std::unique_ptr<NakamaBot>> closing;
};

}  // namespace Golf::MultiPlayer::Nakama
