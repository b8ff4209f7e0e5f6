/*
 * Checks the layer that a game uses to connect, join rooms and know its players, mostly on back
 * ends that share one service in memory. Requests go through the system, a step of time carries
 * them to the other back ends, and the tests then compare each side's table of players. Connecting
 * comes before hosting, and hosting before guests. The tests also follow which player objects are
 * disposed, since callers may hold on to them after they leave the table. The last test uses the
 * back end that has no network.
 */
#include "battle/rooms/RoomsTest.h"
#include "platform/net/Reachability.h"

namespace Testing {
namespace {

class MultiplayerSystemTest : public RoomsTest {
protected:
    MultiplayerSystemTest() {
        system.DOnFailingConnectRoom.Add([this] { ++failedJoins; });
    }

    void Connect(MultiplayerSystem& who, const std::string& nickname) {
        who.D_ConnectToBestCloudServer(nickname);
        Step(0.1);
    }

    void Host() {
        Connect(system, "Ann");
        system.D_CreateCustomRoom("meadow", *backEnd.sceneRoom);
        Step(0.1);
    }

    // Joins the first room of the service by name, so a room must exist: call Host first.
    MemoryBackEnd& AddGuest(const std::string& nickname) {
        MemoryBackEnd& guest = AddBackEnd(4, service);
        Connect(guest.system(), nickname);
        guest.system().D_JoinNamedRoom(service.rooms.begin()->first);
        Step(0.2);
        return guest;
    }

    // Puts a room straight into the system's list, without the service. The arena is Json so that
    // a test can give one that is no text. The handle shows later whether the system destroyed the
    // room.
    Handle<MultiplayerRoom> List(const std::string& name, Json arena, int players = 0, bool isOpen = true) {
        MultiplayerRoom& room = MultiplayerRoom::CreateVolotileRoom();
        room.CustomProperties["arn"] = std::move(arena);
        room.PlayerCount = players;
        room.IsOpen = isOpen;
        return system.ListOfRoomsFromLobby[name] = room;
    }

    MemoryBackEnd& backEnd = AddBackEnd(4, service);
    MultiplayerSystem& system = backEnd.system();
    int failedJoins = 0;
};

TEST_F(MultiplayerSystemTest, ARefusedConnectionIsReportedAndNoNetworkMeansOfflineMode) {
    std::vector<std::string> events;
    system.DCallbackOnConnectedToServer.Add([&](bool isConnected) { events.push_back(isConnected ? "up" : "down"); });
    system.DCallbackOnDisconectedFromServer.Add([&](const std::string& cause) { events.push_back(cause); });
    service.refusesConnections = true;
    EXPECT_FALSE(system.D_ConnectToCloudServerRegion("us", "Ann"));
    // A refusal raises both events, first the failed connection and then the cause.
    EXPECT_THAT(events, ElementsAre("down", "DisconnectCause.DisconnectByClientLogic"));
    EXPECT_TRUE(log.Has("ConnectToRegion(us) : False"));

    Platform::Reachability::SetReachable(false);
    EXPECT_TRUE(system.D_ConnectToBestCloudServer("Ann"));
    EXPECT_TRUE(backEnd.isOffline);
    // Still the two events of before: going offline raises neither.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MultiplayerSystemTest, TheTableFollowsJoinsPropertiesAndLeaves) {
    Host();
    EXPECT_THAT(service.rooms.begin()->first, testing::MatchesRegex("meadow[0-9.E+]+_[0-9.E+]+"));
    MemoryBackEnd& guest = AddGuest("Bob");
    EXPECT_THAT(Nicknames(system), ElementsAre("Ann", "Bob"));
    EXPECT_THAT(Nicknames(guest.system()), ElementsAre("Ann", "Bob"));
    EXPECT_FALSE(guest.system().D_GetAllPlayers()[0]->isLocalClient);
    EXPECT_TRUE(guest.system().D_GetAllPlayers()[1]->isLocalClient);

    // Held from here on, so that the object can still be looked at once it has left the table.
    const PlayerPtr bob = system.D_GetAllPlayers()[1];
    // The unknown key is dropped and logged, but the rest of the same call still goes through.
    guest.system().D_SetMyPlayerChangedProperties({{"bogus", 1}, {"scr", 7}});
    guest.system().D_ChangeRoomHashtable({{"scr", 1}});
    Step(0.1);
    EXPECT_EQ(bob->customProperties, (Properties{{"scr", 7}}));
    EXPECT_TRUE(log.Has("Unknown property key: bogus"));
    EXPECT_TRUE(backEnd.currentlyJoinedRoom()->CustomProperties.empty()) << "only the master may change the room";

    // Handlers of the leave event may still use the player; disposal comes after them.
    system.DEventAnotherLeftRoom.Add([](PlayerPtr leaver) { EXPECT_FALSE(leaver->IsDisposed()); });
    guest.Drop();
    Step(0.1);
    EXPECT_TRUE(bob->IsDisposed());
    EXPECT_THAT(Nicknames(system), ElementsAre("Ann"));
    EXPECT_TRUE(guest.system().D_GetAllPlayers().empty());
}

TEST_F(MultiplayerSystemTest, PlayersThatAreReplacedAreDisposedButTheLocalOneIsKept) {
    Host();
    AddGuest("Bob");
    const auto before = system.D_GetAllPlayers();
    // A second "joined" event builds the table anew. Ann stays the same object, so whoever holds
    // the local player keeps a live one, while Bob gets a new object.
    system.DOnJoinedRoomInvoker();
    const auto after = system.D_GetAllPlayers();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_FALSE(before[0]->IsDisposed());
    EXPECT_TRUE(before[1]->IsDisposed());

    const auto twin = std::make_shared<OnlinePlayer>(system, false, false);
    // Same id as Bob, so the newcomer takes his place in the table and the old object is disposed.
    twin->Initialize(after[1]->ID, "Twin");
    system.DEventAnotherJoinedRoomInvoker(twin);
    EXPECT_TRUE(after[1]->IsDisposed());
    EXPECT_THAT(Nicknames(system), ElementsAre("Ann", "Twin"));
}

TEST_F(MultiplayerSystemTest, BotsTakeOnlyFreeSeatsAndFreeIds) {
    system.D_EmulatePlayer(1);
    EXPECT_TRUE(system.D_GetAllPlayers().empty()) << "outside a room";

    Host();
    AddGuest("Bob");
    // Four seats less Ann and Bob leave two, so nine requested bots become two.
    system.D_EmulatePlayer(9);
    EXPECT_THAT(Nicknames(system), ElementsAre("Ann", "Bob", "Bot2", "Bot3"));
    EXPECT_TRUE(log.Has("Bot id 2 is taken"));

    const PlayerPtr bot = system.D_GetAllPlayers().back();
    system.D_RemoveEmulatedPlayer(bot);
    EXPECT_TRUE(bot->IsBot && bot->IsDisposed());
    // Ann, Bob and the first bot remain.
    EXPECT_THAT(system.D_GetAllCurrentPlayersIds(), ElementsAre(1, 2, 3));

    // Empties the table, the local player included, so the ids that follow belong to the two bots
    // alone.
    system.GetLocalPlayerAndClearRest();
    system.D_EmulatePlayer(2);
    EXPECT_THAT(system.D_GetAllCurrentPlayersIds(), ElementsAre(64001, 64002));
}

// A listed room fits when its arena is a beginning of the arena asked for: "meadow" fits
// "meadow-night", while "meadow-night-2" is too long. Full rooms, closed ones and those with an
// arena that is no text are passed over. "6 equal" would fit exactly, but "5 shorter" comes before
// it.
TEST_F(MultiplayerSystemTest, AJoinFromTheListTakesTheFirstOpenRoomWhoseArenaBeginsTheFilter) {
    Connect(system, "Ann");
    List("1 full", "meadow", 2);
    List("2 closed", "meadow", 0, false);
    List("3 longer", "meadow-night-2");
    List("4 no text", 5);
    List("5 shorter", "meadow");
    List("6 equal", "meadow-night");
    EXPECT_FALSE(system.D_JoinRandomRoomWithFiltersFromLobbyRooms({}));
    // The arena alone would find a room here; the second entry makes the system refuse the filter.
    EXPECT_FALSE(system.D_JoinRandomRoomWithFiltersFromLobbyRooms({{"arn", "meadow"}, {"scr", "1"}}));
    EXPECT_FALSE(system.D_JoinRandomRoomWithFiltersFromLobbyRooms({{"bogus", "meadow"}}));
    EXPECT_TRUE(system.D_JoinRandomRoomWithFiltersFromLobbyRooms({{"arn", "meadow-night"}}));
    Step(0.1);
    EXPECT_TRUE(service.rooms.contains("5 shorter"));
    EXPECT_EQ(failedJoins, 3);

    // Inside a room any further join is refused and still raises the failure event, which brings
    // the count from 3 to 5.
    EXPECT_FALSE(system.D_JoinNamedRoom("6 equal"));
    EXPECT_FALSE(system.D_JoinRandomWithFilters({}));
    EXPECT_EQ(log.Count(" Already in Room "), 2);
    EXPECT_EQ(failedJoins, 5);
}

TEST_F(MultiplayerSystemTest, DisposingLeavesTheGameAndEndsPlayersAndListedRooms) {
    Host();
    const PlayerPtr self = system.D_GetMyPlayer();
    const Handle<MultiplayerRoom> listed = List("other", "meadow");
    system.Dispose();
    // Disposing twice must do no harm.
    system.Dispose();
    EXPECT_FALSE(backEnd.D_IsConnectedToServer());
    EXPECT_TRUE(self->IsDisposed());
    EXPECT_FALSE(listed);
    EXPECT_EQ(system.D_GetMyPlayer(), nullptr);
    // An event that arrives late is let pass, but asking a disposed system for its room state
    // throws.
    EXPECT_NO_THROW(system.DCallbackOnDisconectedFromServerInvoker("late"));
    EXPECT_THROW(system.D_IsInsideRoom(), std::logic_error);
}

TEST_F(MultiplayerSystemTest, TheBackEndWithoutANetworkRefusesRoomsAndNeedsItsSettings) {
    auto& stub = AddBackEnd<Hidden::PhotonV2Implementation>(2);
    MultiplayerSystem& idle = stub.MultiplayerSystemInstance();
    int refusals = 0;
    std::vector<bool> listings;
    idle.DOnFailingConnectRoom.Add([&] { ++refusals; });
    idle.OnRoomListUpdate.Add([&](bool hasRooms) { listings.push_back(hasRooms); });
    EXPECT_FALSE(idle.D_JoinRandomWithFilters({}));
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(log.Has(" Already in Room  or There is no Rooms!"));
    EXPECT_FALSE(idle.D_CreateCustomRoom("meadow", *stub.sceneRoom));
    EXPECT_FALSE(idle.D_JoinDefaultLobby());
    // The lobby is not joined, yet the list is still reported once, as empty, so a listener is not
    // left waiting.
    EXPECT_THAT(listings, ElementsAre(false));
    // It was handed its scene's rate, and still reports its own.
    EXPECT_EQ(stub.SendRatePerSecondToSend, 15);
    EXPECT_EQ(idle.D_GetSendRate(), 60);
    EXPECT_EQ(idle.D_PingServer(), 99999);

    // There is no room, so this adds no bot and no local player either.
    idle.D_EmulatePlayer(1);
    EXPECT_EQ(idle.D_GetMyPlayer(), nullptr);
    // From here on there is a local player. The name passed in does not become its nickname, and
    // asking again gives the same object.
    idle.ReturnOrCreateOnlinePlayer(0, "Ann");
    const PlayerPtr self = idle.D_GetMyPlayer();
    EXPECT_TRUE(self->isLocalClient);
    EXPECT_EQ(self->Nickname, "");
    EXPECT_EQ(idle.D_GetMyPlayer(), self);

    // Spawned directly, not through AddBackEnd, so nothing hands it any settings and it logs a
    // fault.
    Spawn<Hidden::PhotonV2Implementation>();
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr(" There is no Settings! ")));
}

}  // namespace
}  // namespace Testing
