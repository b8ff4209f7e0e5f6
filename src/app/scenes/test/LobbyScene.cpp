/*
 * Builds the room lobby in separable steps: property keys, back end, screen. The screen is given
 * only the general multiplayer system, so another back end can be put behind it unchanged. The
 * demo joins that system to the automatic lobby and handles the buttons.
 */
#include "app/scenes/test/LobbyScene.h"

#include "app/scenes/test/TestSceneKit.h"
#include "battle/rooms/PhotonV2Implementation.h"
#include "ui/testscreens/LobbyDemo.h"

namespace Golf::App {

using namespace ::Services::GolfMultiplayer;

void BuildLobbyScene() {
    auto& backEnd = GameObject::Create("Back End").AddComponent<Hidden::PhotonV2Implementation>();
    // The keys and the room are in place before the lobby is given the system.
    backEnd.AllPVPSettings = LobbySceneSettings();
    backEnd.sceneRoom.emplace().id = "meadow";
    AddLobbyScreen(backEnd.MultiplayerSystemInstance());
}

MultiplayerSettings LobbySceneSettings() {
    using enum MultiplayerSettings::Property;
    MultiplayerSettings settings;
    // No two keys are alike. A repeated one would leave two properties that cannot be told apart
    // by key.
    settings.AllMultiplayerKeys = {{Ready, "rdy"},       {Position, "pos"}, {Force, "frc"},  {ArenaNameFilter, "arn"},
                                   {GameEndTime, "end"}, {Finished, "fin"}, {InGame, "ing"}, {Score, "scr"},
                                   {MastedId, "mst"},    {Updated, "upd"}};
    return settings;
}

void AddLobbyScreen(MultiplayerSystem& system) {
    const Node screen = AddTestScreen("Room lobby", Theme::BATTLE_BACKDROP);
    auto& demo = screen.Add<LobbyDemo>();
    // Runs before the labels and buttons below are assigned, so Serve cannot make use of them yet.
    demo.Serve(screen.Add<Manager::MultiplayerAutoLobby>(), system);
    demo.textStatus = AddStatusBar(screen, 160);

    const Node card = screen.Card(820, 620).At(0, 140);
    card.Label("Players", 60).Tint(Theme::ACCENT).Top(0, 80);
    demo.textPlayers = card.Well(720, 340).Paragraph("", 48, 660, 300).Plain();
    demo.textLastEvent = card.Label("", 44).Plain().MaxWidth(720).Tint(Theme::SOFT_INK).Bottom(0, 76);

    const Node buttons = screen.Column(36).Bottom(0, 380);
    buttons.Button(Theme::BLUE, 560, 130, "List rooms").OnClick(HANDLER(demo, OnPressListRooms));
    demo.buttonAddBot = buttons.Button(Theme::GOLD, 560, 130, "Add bot").OnClick(HANDLER(demo, OnPressAddBot));
    demo.buttonReady = buttons.Button(Theme::GREEN, 560, 130, "Ready").OnClick(HANDLER(demo, OnPressReady));
}

}  // namespace Golf::App
