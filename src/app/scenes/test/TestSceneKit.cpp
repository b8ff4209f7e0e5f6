/*
 * Provides the common parts of the test scenes: a titled canvas, a status bar, a camera and a
 * plain sky. Live labels and held buttons rest on one small component that calls a stored function
 * each frame; a label leaves it running, a button switches it on and off.
 */
#include "app/scenes/test/TestSceneKit.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace Golf::App {
namespace {

class EveryFrame final : public Component {
public:
    explicit EveryFrame(std::function<void()> call) : call(std::move(call)) {}

    // Comes after the Update calls, so a label shows what changed in the same frame.
    void LateUpdate() override { call(); }

private:
    std::function<void()> call;
};

}  // namespace

Node AddTestScreen(std::string title, std::optional<Gradient> backdrop) {
    // The title is copied here and moved only into the ribbon, so this line must stay first.
    const Node canvas = MakeCanvas(GameObject::Create("[UI] " + title), Theme::ORDER_SCENE);
    if (backdrop) AddBackdrop(canvas, *backdrop);
    const Node screen = AddSafeArea(canvas);
    screen.Ribbon(820, std::move(title)).Top(0, 120);
    return screen;
}

Node AddStatusBar(Node screen, float height) {
    // Adding half the height keeps the upper edge at 240: a height of 110 puts the centre at 295,
    // and 160 at 320.
    return screen.DarkBar(820, height).Top(0, 240 + height / 2).Label("", 44).MaxWidth(760);
}

void KeepShowing(Node label, std::function<std::string()> text) {
    // The reference to the text holds because the component sits on the label's own object.
    label.Add<EveryFrame>([&shown = label.Get<Text>(), text = std::move(text)] { shown.SetText(text()); });
}

void WhileHeld(Node button, Handler handler) {
    // The handler is split: its call goes to the repeater, and its id to the button, which has no
    // click handler here.
    auto& repeat = button.Add<EveryFrame>(std::move(handler.call));
    // Without this the handler would run from the start, before any press.
    repeat.SetEnabled(false);
    button.Get<Button>().id = std::move(handler.id);
    button.Get<Button>().onPressedChanged.Add(&repeat, [&repeat](bool isPressed) { repeat.SetEnabled(isPressed); });
}

void AddTestCamera(Vec3 target, float pitch, float yaw, float height) {
    constexpr float DISTANCE = 10;
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.orthographicSize = height / 2;
    camera.transform().SetEulerAngles({pitch, yaw, 0});
    // Needs the rotation set above, since forward() depends on it.
    camera.transform().SetPosition(target - camera.transform().forward() * DISTANCE);
}

void UsePlainSky(Gradient colors) {
    constexpr float FAR_BELOW = -1000;
    Environment::current() = {.skyTop = colors.top,
                              .skyMiddle = Lerp(colors.top, colors.bottom, 0.5f),
                              .skyBottom = colors.bottom,
                              .deckHeight = FAR_BELOW};
}

}  // namespace Golf::App
