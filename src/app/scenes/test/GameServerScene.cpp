/*
 * Builds a screen for trying the Nakama client by hand: connecting, running a bot, finding a match
 * and sending messages. The demo component on the screen node handles the presses and holds the
 * buttons, the two status labels and the server settings. BuildDot is handed to it as the recipe
 * for a player's dot.
 */
#include "app/scenes/test/GameServerScene.h"

#include "app/scenes/test/TestSceneKit.h"
#include "platform/net/ServiceSettings.h"
#include "ui/testscreens/NakamaDemo.h"

namespace Golf::App {
namespace {

using MultiPlayer::Nakama::Demo::NakamaDemo;
using MultiPlayer::Nakama::Demo::NakamaDemoPlayer;

constexpr float BUTTON_WIDTH = 470;
constexpr float BUTTON_HEIGHT = 116;

// Fills an object made from the player template. The sprite and the name are stored in the
// component, through which the demo can reach them.
void BuildDot(GameObject& object) {
    auto& dot = object.AddComponent<NakamaDemoPlayer>();
    dot.renderer = AddSprite(object, "Dot", "icons/ball", Vec2(0.6f));
    dot.label = object.AddChild("Name").AddComponent<TextMesh>();
    // The name is a child of the dot, so it keeps this height above it wherever the dot moves.
    dot.label->transform().SetLocalPosition({0, 0.48f, 0});
    dot.label->size = 0.18f;
    dot.label->outline = Theme::INK;
}

// Lays ten buttons into five cells. The demo receives each one, since choosing which button of a
// cell to show is left to it.
void AddButtons(Node grid, NakamaDemo& demo) {
    // Buttons that are never shown together share a cell.
    const auto addCell = [grid] { return grid.Group("Cell", BUTTON_WIDTH, BUTTON_HEIGHT); };
    // A button is exactly as large as its cell, so those that share one lie in the same place and
    // swap without moving the grid.
    const auto add = [](Node cell, const Theme::Surface& surface, std::string text, Handler handler) {
        return cell.Button(surface, BUTTON_WIDTH, BUTTON_HEIGHT, std::move(text)).OnClick(std::move(handler));
    };
    const Node server = addCell();
    demo.buttonConnect = add(server, Theme::GREEN, "Connect", HANDLER(demo, Conncet));
    demo.buttonDissconnect = add(server, Theme::RED, "Disconnect", HANDLER(demo, Disconncet));

    const Node bot = addCell();
    demo.buttonBotConnect = add(bot, Theme::GOLD, "Add bot", HANDLER(demo, ConncetBot));
    demo.buttonBotDisconnect = add(bot, Theme::RED, "Remove bot", HANDLER(demo, DisconnectBot));

    // Four buttons share this cell, so only one step of finding, cancelling, joining or leaving
    // may be on show at a time.
    const Node match = addCell();
    demo.buttonFindMacth = add(match, Theme::GREEN, "Find match", HANDLER(demo, FindMatch));
    demo.buttonCancelMacth = add(match, Theme::RED, "Cancel", HANDLER(demo, CancelSearchMatch));
    demo.buttonJoinMacth = add(match, Theme::GREEN, "Join match", HANDLER(demo, JoinMatch));
    demo.buttonLeaveMacth = add(match, Theme::RED, "Leave match", HANDLER(demo, LeaveMatch));

    // These two have a cell each, so both can be shown together.
    demo.buttonBotSendMessage = add(addCell(), Theme::GOLD, "Bot hello", HANDLER(demo, SendTestMessageFromBot));
    demo.buttonSendMessage = add(addCell(), Theme::BLUE, "Say hello", HANDLER(demo, SendTestMessage));
}

}  // namespace

void BuildGameServerScene() {
    UsePlainSky(Theme::BATTLE_BACKDROP);
    AddTestCamera({}, 0, 0, 8);
    GameObject::Create("Nakama").AddComponent<MultiPlayer::NakamaClient>();

    const Node screen = AddTestScreen("Game server");
    auto& demo = screen.Add<NakamaDemo>();
    const auto settings = Platform::GameServerSettings::Load();
    demo.ServerUrl = settings.url;
    demo.ServerKey = settings.key;
    // The function is only passed on here, not called.
    demo.originalDemoPlayer = {"[Player]", BuildDot};

    // Its upper edge lies at 325 - 170 / 2 = 240, where AddStatusBar puts its bars too.
    const Node status = screen.DarkBar(820, 170).Top(0, 325);
    demo.textConnection = status.Label("", 44).At(0, 32);
    demo.textMacthStatus = status.Label("", 44).At(0, -32);
    AddButtons(screen.Grid(2, 32).Bottom(0, 280), demo);
}

}  // namespace Golf::App
