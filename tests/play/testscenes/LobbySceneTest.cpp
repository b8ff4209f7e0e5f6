/*
 * Tests the lobby screen without a network and then on an in-memory back end. The second test
 * registers a scene of its own that builds the back end and the lobby on it, loads that scene, and
 * follows the buttons until the players are synchronised.
 */
#include "app/scenes/test/LobbyScene.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "play/testscenes/TestSceneTest.h"
#include "support/MemoryRooms.h"

namespace Golf {
namespace {

using LobbySceneTest = TestSceneTest;

TEST_F(LobbySceneTest, WithoutANetworkItIsConnectedAndGoesNoFurther) {
    Open("lobby");
    Step(15);
    EXPECT_TRUE(Shows("Connection: Connected\nRoom: NotConected"));
    EXPECT_FALSE(CanTap("LobbyDemo.OnPressAddBot") || CanTap("LobbyDemo.OnPressReady"));
    Tap("LobbyDemo.OnPressListRooms");
    EXPECT_TRUE(Shows("Rooms listed: 0"));
}

TEST_F(LobbySceneTest, OnAWorkingBackEndItsButtonsLeadToSynchronised) {
    constexpr int SCENE = 99;
    // Boots the game first; the scene registered below then takes the place of the one opened
    // here.
    Open("lobby");
    Scenes::Register(SCENE, "MemoryLobby", [] {
        auto& backEnd =
            GameObject::Create("Back End").AddComponent<Testing::MemoryBackEnd>(PerRun<Testing::MemoryRooms>());
        backEnd.AllPVPSettings = App::LobbySceneSettings();
        // The room and the settings are in place before the lobby screen is added on top of the
        // back end.
        backEnd.sceneRoom.emplace().id = "meadow";
        App::AddLobbyScreen(backEnd.system());
    });
    Scenes::Load(SCENE);

    EXPECT_TRUE(UntilShows("Tester joined"));
    Tap("LobbyDemo.OnPressAddBot");
    EXPECT_TRUE(UntilShows("Tester: waiting\nBot1: waiting"));
    Tap("LobbyDemo.OnPressReady");
    EXPECT_TRUE(UntilShows("Synchronised"));
    Screenshot("lobby-synchronised");

    const auto self = FindComponent<Testing::MemoryBackEnd>()->D_GetMyPlayer();
    // Compares addresses: the custom player has to lead back to the very same player object, not
    // to an equal one.
    EXPECT_EQ(&self->customPlayer->BaseObject(), self.get());
}

}  // namespace
}  // namespace Golf
