/*
 * Gives online tests two clients whose events are written down as short texts in the order they
 * come. A test acts on a client through the arrow, steps time, and takes the texts to compare them
 * as a list. Connecting and searching are wrapped here so that both players do them alike.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/online/NakamaClient.h"
#include "support/OnlineTest.h"

namespace Golf::MultiPlayer {

// A client, and its events as short texts.
struct WatchedClient {
    // The handlers keep a pointer to this object, so it must stay where it was built while the
    // client can still raise events.
    explicit WatchedClient(NakamaClient& watched) : client(watched) {
        // Makes one handler for each sign. A batch of players gives one text for each of them,
        // such as "+bob".
        const auto names = [this](const char* sign) {
            return [this, sign](const OnlinePlayers& players) {
                for (const OnlinePlayer& player : players) events.push_back(sign + player->Nickname());
            };
        };
        client->OnConnected.Add([this](const OnlineSession&) { events.push_back("connected"); });
        client->OnDisconnected.Add([this] { events.push_back("disconnected"); });
        client->OnConnectionError.Add([this](const std::string& text) { events.push_back("error: " + text); });
        client->OnMatchJoined.Add([this](const OnlineMatch&) { events.push_back("joined"); });
        client->OnMatchJoinError.Add([this](const std::string& text) { events.push_back("join error: " + text); });
        client->OnMatchPlayersJoins.Add(names("+"));
        client->OnMatchPlayersLeave.Add(names("-"));
        client->OnMatchMessageRecieved.Add([this](const IOnlineMessage& message) {
            events.push_back(fmt::format("{} {}", message.ChannelId(), message.Message()));
        });
    }

    NakamaClient* operator->() const { return client; }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> PlayerNames() const {
        std::vector<std::string> names;
        for (const OnlinePlayer& player : client->Players()) names.push_back(player->Nickname());
        return names;
    }

    Handle<NakamaClient> client;
    std::vector<std::string> events;
};

class NakamaTest : public Testing::OnlineTest {
protected:
    // Enough for any chain of requests, and less than the matchmaker's interval.
    static constexpr double A_MOMENT = 0.15;
    // 1 + 0.15 = 1.15 seconds: a full interval of the matchmaker, and then time for the joins that
    // follow.
    static constexpr double A_MATCHMAKER_ROUND = 1 + A_MOMENT;

    NakamaTest() { NakamaClient::IsDebug() = true; }

    // The id comes from the name, so connecting twice as "ann" is the same account on a new
    // connection. Events not taken before the call make the check fail.
    void Connect(WatchedClient& player, const std::string& name) {
        const auto settings = Platform::GameServerSettings::Load();
        player->Connect(settings.url, settings.key, AuthType::CustomID, "player-" + name, name);
        Step(A_MOMENT);
        ASSERT_THAT(player.Take(), testing::ElementsAre("connected"));
    }

    // The arena goes both into the player's own record, where others look for it, and into the
    // filter. Two players meet when each one's record fits the other's filter.
    static void Search(WatchedClient& player, const std::string& arena = "a1") {
        player->SelfInfo()->MatchKey = arena;
        player->SearchForMatch(player->SelfInfo(), MatchFilter{.MatchKey = arena});
    }

    WatchedClient ann{Spawn<NakamaClient>()};
    WatchedClient bob{Spawn<NakamaClient>()};
};

}  // namespace Golf::MultiPlayer
