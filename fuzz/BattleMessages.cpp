// The input is a list of messages from the opponent, each on the channel that it names. They reach a battle that is
// being agreed on, loaded or played.
#include "app/InProcessServer.h"
#include "battle/ball/BattleBall.h"
#include "battle/match/BattleManager.h"
#include "battle/online/NakamaMessage.h"
#include "course/data/TracksContainer.h"
#include "foundation/events/EventsController.h"
#include "foundation/progress/ProgressManager.h"
#include "fuzz/support/Sandbox.h"
#include "support/FakeGameFlow.h"
#include "support/Rival.h"

namespace {

using namespace Golf;
using namespace Golf::Battle;

constexpr int CHANNELS = static_cast<int>(MessageChannel::TimeSync) + 1;

class Match : public Fuzz::Sandbox {
public:
    static constexpr int INPUTS = 5'000;

    Match() {
        // Each new match stops at another stage.
        static int made = 0;
        constexpr std::array STAGES{&Match::Meet, &Match::Agree, &Match::Load, &Match::Play};
        const std::size_t count = STAGES.size() - made++ % STAGES.size();
        for (std::size_t stage = 0; stage < count; ++stage) {
            (this->*STAGES[stage])();
            StepFrames(A_MOMENT);
        }
    }

    // Past the server, which hands a message on unread.
    void Hear(std::int64_t channel, std::string text) {
        Platform::GameServer::MatchState state{.match_id = rival->matchId, .op_code = channel, .data = std::move(text)};
        state.presence.user_id = rivalId;
        battle->client->OnMatchMessageRecieved(MultiPlayer::Nakama::NakamaMessage(std::move(state)));
        // A frame waits for the server, and takes as long as many messages.
        if (++messagesHeard % MESSAGES_PER_FRAME == 0) StepFrames();
    }

private:
    static constexpr int A_MOMENT = 8;  // frames
    static constexpr int MESSAGES_PER_FRAME = 64;

    void Meet() {
        auto& server = PerRun<App::InProcessServer>();
        server.Start({.matchmakerInterval = std::chrono::milliseconds(20), .idSeed = 1});
        Wire<Core::GameFlow>::Connect<Testing::FakeGameFlow>();
        auto& catalogue = World::TracksContainer::instance();
        catalogue.packs.clear();
        for (int num = 201; num <= 206; ++num) catalogue.Put("Battle", {.num = num});
        ProgressManager::SetPlayerData({"player-ann", 0});

        battle = GameObject::Create("Battle").AddComponent<BattleManager>();
        battle->ServerUrl = server.url();
        battle->originLocalBall =
            battle->originOpponentBall = {"Ball", [](GameObject& root) { root.AddComponent<BattleBall>(); }};
        battle->Connect();
        rival.emplace("Bob");
        StepFrames(A_MOMENT);
        battle->FindMatch(arena);
        rival->Search(arena.id);
        StepFrames(A_MOMENT);
        Fuzz::Require(battle->OpponentPlayer != nullptr, "the set-up found no match");
        rivalId = battle->OpponentPlayer->UserId();
        rival->Say(PlayerState::Connected);
    }

    void Agree() {
        battle->SendLevelSyncMessage();
        rival->Say(BattleLevelSyncMessage(-1, {203, 201, 205}, {0.25f}));
    }

    void Load() {
        battle->BattleArenaLoaded();
        rival->Say(PlayerState::Ready);
    }

    void Play() {
        battle->LocalPlayer->SetState(PlayerState::Playing);
        EventsController::Broadcast(EventsType::OnFirstHit);
    }

    const ArenaData arena{.id = "arena", .num = 1};
    Handle<BattleManager> battle;
    std::optional<Testing::Rival> rival;
    std::string rivalId;
    int messagesHeard = 0;
};

}  // namespace

void Fuzz::Try(std::string_view input) {
    Match& match = Shared<Match>();
    const auto messages = Json::TryParse(input);
    if (!messages || !messages->IsArray()) return match.Hear(input.size() % CHANNELS, std::string(input));
    for (const Json& message : messages->AsArray()) {
        match.Hear(message["Channel"].IsInteger() ? message["Channel"].AsInt64() : 0, message.Dump());
    }
}
