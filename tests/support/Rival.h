/*
 * Plays a second player through a NakamaClient on a game object of its own. Connect logs in,
 * Search looks for a match, and the Say and Finish methods send battle messages. What comes back
 * is parsed and kept in `heard` in order of arrival, where HeardOn and HeardStates look it up
 * without removing anything.
 */
#pragma once

#include "battle/messages/BattleMessages.h"
#include "battle/online/NakamaClient.h"
#include "platform/net/ServiceSettings.h"

namespace Testing {

// The other player of a battle, on a connection of their own. They say only what the test has them say.
class Rival {
public:
    using State = Golf::Battle::PlayerState;
    using Channel = Golf::Battle::MessageChannel;

    // On the game server of the settings, or on the one at `serverUrl`.
    explicit Rival(std::string playerName, std::string serverUrl = {})
        : name(std::move(playerName)), url(std::move(serverUrl)), client(NewClient()) {
        // The handlers are added before Connect, so that nothing can arrive unheard. They hold
        // `this`, which is why a Rival can't be copied.
        client->OnMatchJoined.Add([this](const auto& match) { matchId = match->Id(); });
        client->OnMatchMessageRecieved.Add([this](const Golf::MultiPlayer::IOnlineMessage& message) {
            heard.push_back(Engine::Json::Parse(message.Message()));
        });
        Connect();
    }
    Rival(const Rival&) = delete;
    ~Rival() {
        // The object is kept across scene loads, so it has to be destroyed here; its handlers
        // point at this Rival.
        if (client) Engine::DestroyImmediate(client->gameObject());
    }

    // The name makes the id, "rival-Ann" for "Ann", so connecting again logs in with the same id.
    // A `url` of our own replaces only the address; the key still comes from the settings.
    void Connect() {
        const auto server = Platform::GameServerSettings::Load();
        client->Connect(url.empty() ? server.url : url, server.key, Golf::MultiPlayer::AuthType::CustomID,
                        "rival-" + name, name);
    }

    // The arena goes into both the player's own info and the filter.
    void Search(const std::string& arenaId) {
        client->SelfInfo()->MatchKey = arenaId;
        client->SearchForMatch(client->SelfInfo(), Golf::MultiPlayer::MatchFilter{.MatchKey = arenaId});
    }

    // The other two overloads end up here, as a channel number and a text.
    void Say(Channel channel, const std::string& text) { client->SendMatchMessage(static_cast<int>(channel), text); }
    void Say(const Golf::Battle::BattleMessage& message) { Say(message.Channel, message.ToJson()); }
    void Say(State state, const Golf::Battle::BattleLevelData* record = nullptr) {
        Say(Golf::Battle::BattleStateMessage(state, record));
    }

    // Holed the course just now, after that many seconds.
    void Finish(int levelNum, int seconds, int coins = 0) {
        // Timestamps are in milliseconds: 30 seconds at a clock of 1,000,000 gives a start of
        // 970,000.
        const std::int64_t now = Golf::Battle::BattleClock::NowTimestamp();
        FinishFrom(levelNum, now - seconds * 1000, seconds, coins);
    }

    // Holed the course that many seconds after the start, which the other side knows.
    void FinishFrom(int levelNum, std::int64_t start, int seconds, int coins = 0) {
        // The record is always a completed one with a limit of 90, whatever `seconds` is.
        const Golf::Battle::BattleLevelData record({.LevelNum = levelNum,
                                                    .CoinsCollected = coins,
                                                    .TimeStart = start,
                                                    .TimeEnd = start + seconds * 1000,
                                                    .TimeLimit = 90,
                                                    .IsCompleted = true});
        // The message is given the record's own end time, so that the two agree even when `start`
        // is not recent.
        Say(Golf::Battle::BattleStateMessage(State::Finished, &record, record.TimeEnd));
    }

    // Filters a copy, so `heard` keeps the messages of all channels.
    std::vector<Engine::Json> HeardOn(Channel channel) const {
        std::vector<Engine::Json> messages = heard;
        std::erase_if(messages, [&](const Engine::Json& json) { return json["Channel"] != static_cast<int>(channel); });
        return messages;
    }

    std::vector<State> HeardStates() const {
        std::vector<State> states;
        for (const Engine::Json& json : HeardOn(Channel::PlayerState)) states.push_back(State(json["State"].AsInt()));
        return states;
    }

    std::string name;
    std::string url;
    Engine::Handle<Golf::MultiPlayer::NakamaClient> client;
    // Empty until a match is joined; a later match replaces it.
    std::string matchId;
    std::vector<Engine::Json> heard;

private:
    // DontDestroyOnLoad keeps the connection open when the game under test changes scenes.
    static Golf::MultiPlayer::NakamaClient& NewClient() {
        Engine::GameObject& object = Engine::GameObject::Create("Rival");
        Engine::DontDestroyOnLoad(object);
        return object.AddComponent<Golf::MultiPlayer::NakamaClient>();
    }
};

}  // namespace Testing
