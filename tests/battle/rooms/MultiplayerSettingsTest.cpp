/*
 * Checks the shared table that leads from property names to short keys and back, and the room
 * records that serve as templates for new rooms.
 */
#include "battle/rooms/RoomsTest.h"

namespace Testing {
namespace {

using MultiplayerSettingsTest = RoomsTest;

TEST_F(MultiplayerSettingsTest, FindsAPropertyByItsNameOrItsKey) {
    // Fills the shared table that ParseEnum reads. Names are found whatever their case, so
    // "inGAME" gives InGame.
    Settings().Init();
    EXPECT_EQ(MultiplayerSettings::ParseEnum("inGAME"), Property::InGame);
    EXPECT_EQ(MultiplayerSettings::ParseEnum("scr"), Property::Score);
    EXPECT_EQ(MultiplayerSettings::ParseEnum("nonsense"), std::nullopt);
    EXPECT_TRUE(log.Has("Unknown property key: nonsense"));
}

TEST_F(MultiplayerSettingsTest, InitStartsAfreshAndSkipsEntriesThatClash) {
    Settings().Init();
    MultiplayerSettings clashing;
    // The first entry stands and fills both directions. The second repeats its name, the third its
    // key, and the last is refused although nothing else in the list uses "Finished": three
    // clashes.
    clashing.AllMultiplayerKeys = {
        {Property::Ready, "a"}, {Property::Ready, "b"}, {Property::Score, "a"}, {Property::Force, "Finished"}};
    clashing.Init();
    using testing::Pair;
    EXPECT_THAT(MultiplayerSettings::allKeysDictionary(), ElementsAre(Pair("Ready", "a"), Pair("a", "Ready")));
    EXPECT_EQ(log.Count("Duplicate property key"), 3);
}

TEST_F(MultiplayerSettingsTest, AVolatileCopyTakesTheKindButNotTheRoomAndOnlyItCanBeDestroyed) {
    MultiplayerRoom authored;
    authored.id = "meadow";
    authored.MaxPlayers = 4;
    authored.preloadedRoomIntProperties = {{"laps", 3}};
    authored.MultiplayerName = "meadow7";
    authored.MasterClientId = "ann";
    authored.PlayerCount = 2;
    authored.CustomProperties = {{"arn", "meadow"}, {"scr", 5}};
    EXPECT_EQ(authored.ToString(), " Room : meadow7 , ann , 2 ,  arn meadow scr 5");

    const Handle<MultiplayerRoom> copy = MultiplayerRoom::CreateVolotileRoom(authored);
    EXPECT_EQ(copy->id, "meadow");
    EXPECT_EQ(copy->MaxPlayers, 4);
    EXPECT_EQ(copy->ToString(), " Room :  ,  , 0 , ");
    EXPECT_EQ(copy->GetHashCode(), 0u);
    copy->CopyRoomSettings(authored);
    // Copying again adds to the list instead of replacing it: 1 + 1 = 2.
    EXPECT_EQ(copy->preloadedRoomIntProperties.size(), 2u);

    // Has no effect on a room that was not made as a volatile copy; the copy's handle empties when
    // it is destroyed.
    authored.DestroyRoom();
    EXPECT_TRUE(copy && authored.IsAlive());
    copy->DestroyRoom();
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Testing
