/*
 * Runs whole games, each with its own lobby and back end, against one shared service held in
 * memory. A lobby connects, looks for a room, makes one if none is found, fills it with other
 * players or bots, and counts as synchronised once its players have said "rdy" and then "upd". The
 * tests add games, step time through the lobby's waits, and look at room statuses, published
 * properties and the service's rooms. The failing cases set a switch on the service before the
 * step that it should spoil.
 */
#include "battle/rooms/MultiplayerAutoLobby.h"

#include "battle/rooms/RoomsTest.h"

namespace Testing {
namespace {

using Lobby = Manager::MultiplayerAutoLobby;
using Status = Lobby::Status;

// A game's side of its lobby.
class Game final : public SerializedSystemFunc::CallbackTarget {
public:
    // The lobby finds these methods by text, so the names here must agree with those in AddLobby.
    Game(std::string name, Manager::SessionPtr remembered) : name(std::move(name)), remembered(std::move(remembered)) {
        Expose("Name", &Game::Name);
        Expose("Remembered", &Game::Remembered);
        Expose("NewSession", &Game::NewSession);
        Expose("Accepts", &Game::Accepts);
        Expose("StartParams", &Game::StartParams);
    }

    Handle<Lobby> lobby;
    // Set by Arrive. A game that comes from AddGame alone has none here.
    Handle<MemoryBackEnd> backEnd;
    std::vector<Status> roomStatuses;
    int synchronisations = 0;

    void AddLobby() {
        lobby = gameObject().AddComponent<Lobby>();
        lobby->GetSession.SetMethod(this, "Remembered");
        lobby->CreateSession.SetMethod(this, "NewSession");
        lobby->IsValidSession.SetMethod(this, "Accepts");
        lobby->GetLocalPlayerNickname.SetMethod(this, "Name");
        // The name serves as the unique id too, so a second game called "Bob" is the same player
        // to the others.
        lobby->GetLocalPlayerUniqueId.SetMethod(this, "Name");
        lobby->OnMasterSendStartParamsEvent.emplace_back().SetMethod(this, "StartParams");
        lobby->OnRoomStatusChange.Add([this](Status status) { roomStatuses.push_back(status); });
        lobby->OnPlayerSynchedEvent.Add([this](bool) { ++synchronisations; });
    }

    // For the local player and the bots.
    void Say(const char* key) {
        MultiplayerSystem& system = *lobby->_core();
        system.D_SetMyPlayerChangedProperties({{key, true}});
        for (const PlayerPtr& player : system.D_GetAllPlayers()) {
            // Bots have no game of their own to speak for them, so the property is set for them
            // here.
            if (player->IsBot) system.D_EmulateSetPlayerChangedProperties(player, {{key, true}});
        }
    }

private:
    std::string Name() const { return name; }
    Manager::SessionPtr Remembered() const { return remembered; }
    Manager::SessionPtr NewSession() const { return std::make_shared<Manager::Session>(); }
    bool Accepts(const Manager::Session&) const { return true; }
    Properties StartParams() const { return {{"scr", 100}}; }

    std::string name;
    Manager::SessionPtr remembered;
};

class MultiplayerAutoLobbyTest : public RoomsTest {
protected:
    Game& AddGame(const std::string& name, Manager::SessionPtr remembered = {}) {
        Game& game = Spawn<Game>(name, remembered);
        Build([&] { game.AddLobby(); });
        return game;
    }

    // Adds the back end before the lobby, which then finds a system at once. The second that
    // follows is enough to connect and to enter or make a room.
    Game& Arrive(const std::string& name, int seats = 2, Manager::SessionPtr remembered = {}) {
        MemoryBackEnd& backEnd = AddBackEnd(seats, service);
        Game& game = AddGame(name, remembered);
        game.backEnd = backEnd;
        Step(1);
        return game;
    }

    // All speak before time moves on, so no game sees a step in which just some have spoken.
    void AllSay(const std::vector<Game*>& games, const char* key) {
        for (Game* game : games) game->Say(key);
        Step(0.5);
    }
};

TEST_F(MultiplayerAutoLobbyTest, AloneItCreatesARoomFillsItWithBotsAndSynchronises) {
    Game& ann = Arrive("Ann", 3);
    // The first pair is the search, which finds no room, and the second is the room made instead.
    EXPECT_THAT(ann.roomStatuses,
                ElementsAre(Status::WaitToConnect, Status::Fail, Status::WaitToConnect, Status::Connected));
    // Ann is still alone after 1 + 9 = 10 seconds. The first bot is there by 13 seconds and the
    // second by 25, which fills the three seats.
    Step(9);
    EXPECT_THAT(Nicknames(*ann.lobby->_core()), ElementsAre("Ann"));
    Step(3);
    EXPECT_THAT(Nicknames(*ann.lobby->_core()), ElementsAre("Ann", "Bot1"));
    Step(12);
    EXPECT_TRUE(ann.lobby->IsRoomFull());

    AllSay({&ann}, "rdy");
    EXPECT_EQ(ann.synchronisations, 0) << "ready is not yet updated";
    AllSay({&ann}, "upd");
    EXPECT_EQ(ann.synchronisations, 1);
    EXPECT_EQ(ann.lobby->sessionSave()->Region, "eu");
}

TEST_F(MultiplayerAutoLobbyTest, TwoMeetSynchroniseAndOneComesBackIntoTheRunningGame) {
    Game& ann = Arrive("Ann");
    Game& bob = Arrive("Bob");
    ASSERT_EQ(service.rooms.size(), 1u);
    // As master Ann publishes her id together with the start parameters, once; Bob publishes
    // nothing.
    EXPECT_THAT(ann.backEnd->published, ElementsAre(Properties{{"mst", "Ann"}, {"scr", 100}}));
    EXPECT_TRUE(bob.backEnd->published.empty());
    for (const char* key : {"rdy", "upd", "ing"}) AllSay({&ann, &bob}, key);
    EXPECT_EQ(ann.synchronisations, 1);
    EXPECT_EQ(bob.synchronisations, 1);

    // Moves the score away from the starting 100, to show later that a return does not reset it.
    ann.backEnd->system().D_SetMyPlayerChangedProperties({{"scr", 250}});
    bob.backEnd->Drop();
    EXPECT_EQ(bob.lobby->localPlayer(), nullptr) << "the disposed player must not stay cached";
    Arrive("Stranger");
    EXPECT_EQ(service.rooms.size(), 2u) << "a running game is hidden from a search by kind";

    // What Bob's game remembers: the region, and Ann's name in place of the arena. With these he
    // gets into the running room that a search by arena passes over.
    const auto session = std::make_shared<Manager::Session>();
    session->Region = "us";
    session->ArenaFilterID = "Ann";
    Game& back = Arrive("Bob", 2, session);
    EXPECT_EQ(back.backEnd->region, "us");
    // Ann sends out her whole state for the one who came back, with 250 and not the starting 100.
    EXPECT_EQ(ann.backEnd->published.back(),
              (Properties{{"ing", true}, {"mst", "Ann"}, {"rdy", true}, {"scr", 250}, {"upd", true}}));
    EXPECT_EQ(ann.synchronisations, 1);
    AllSay({&back}, "upd");
    EXPECT_EQ(back.synchronisations, 1) << "without waiting to be ready";
    EXPECT_EQ(ann.synchronisations, 2);

    // Ann has a session by now, so her lobby tries to return to it. With joins unanswered it gives
    // up, clears the region and makes no third room.
    ann.backEnd->Drop();
    ann.backEnd->system().D_ConnectToBestCloudServer("Ann");
    service.ignoresJoins = true;
    Step(10);
    EXPECT_EQ(ann.lobby->roomStatus(), Status::Fail);
    EXPECT_EQ(ann.lobby->sessionSave()->Region, "");
    EXPECT_EQ(service.rooms.size(), 2u) << "after a session a failed join creates no room";
}

TEST_F(MultiplayerAutoLobbyTest, SomebodyLeavingBeforeAllAreReadyMakesTheRoomFillAgain) {
    Game& ann = Arrive("Ann");
    Game& bob = Arrive("Bob");
    AllSay({&ann}, "rdy");
    bob.backEnd->Drop();
    Step(1);
    // Ann's "rdy" is withdrawn when Bob goes, or the next opponent would meet a player who had
    // agreed to another game.
    EXPECT_FALSE(ann.lobby->ArePlayersReady()) << "she must say so again";
    Arrive("Cid");
    EXPECT_THAT(Nicknames(*ann.lobby->_core()), ElementsAre("Ann", "Cid"));
    EXPECT_TRUE(ann.backEnd->published.back().contains("mst")) << "the start parameters go out anew";
}

TEST_F(MultiplayerAutoLobbyTest, AJoinWithoutAnAnswerIsRetriedAndThenGivesWayToARoomOfItsOwn) {
    // Puts an empty entry in the service, so that there is a room to find. The join to it then
    // gets no answer.
    service.rooms["silent"];
    service.ignoresJoins = true;
    Game& ann = Arrive("Ann");
    Step(7);
    // One search and three retries, all with the same filter.
    EXPECT_EQ(ann.backEnd->joinFilters, std::vector(4, Properties{{"arn", "meadow"}}));
    EXPECT_EQ(ann.lobby->roomStatus(), Status::Connected);
    EXPECT_EQ(service.rooms.size(), 2u);
}

TEST_F(MultiplayerAutoLobbyTest, RefusedCreationsEndInOneRoomThatItStaysIn) {
    service.creationsToRefuse = 2;
    Game& ann = Arrive("Ann");
    Step(8);
    EXPECT_TRUE(ann.backEnd->D_IsInsideRoom());
    // The retries must not leave a second room behind once one has been made.
    EXPECT_EQ(service.rooms.size(), 1u);
}

TEST_F(MultiplayerAutoLobbyTest, WaitsForASystemAndReportsARefusedConnection) {
    Game& ann = AddGame("Ann");
    Step(1);
    EXPECT_EQ(ann.lobby->connectionStatus(), Status::NotConected);
    // Must be set before the back end appears, since the waiting lobby connects within the next
    // frames.
    service.refusesConnections = true;
    AddBackEnd(2, service);
    StepFrames();
    EXPECT_EQ(ann.lobby->connectionStatus(), Status::Fail);
    EXPECT_TRUE(log.Has("OnServerConnect: Is not connected. Try Again"));
}

TEST_F(MultiplayerAutoLobbyTest, WithoutAMasterItPublishesNothingAndStillSynchronises) {
    // One seat is full with Ann alone, so no bots are needed. The switch is set before the lobby
    // exists.
    AddBackEnd(1, service).namesMaster = false;
    Game& ann = AddGame("Ann");
    Step(1);
    for (const char* key : {"rdy", "upd"}) AllSay({&ann}, key);
    EXPECT_TRUE(log.Has("The room has no master"));
    EXPECT_FALSE(ann.lobby->localPlayer()->customProperties.contains("mst"));
    EXPECT_EQ(ann.synchronisations, 1);
}

}  // namespace
}  // namespace Testing
