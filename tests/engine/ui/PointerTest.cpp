/*
 * Sends touches, wheel turns and typed text through the input system and checks which control
 * reacts. A tap goes to the frontmost thing that can be hit at that pixel, and a control that is
 * switched off can still swallow it. Tap returns the label of the button that clicked, or an empty
 * text if none did. The remaining tests cover the list of reachable controls and the text field.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PointerTest = UiTest;

class Surface final : public Component, public IPointerHandler, public IDragHandler {
public:
    std::vector<std::string> events;

    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { events.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { events.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }
};

TEST_F(PointerTest, SurfaceHearsAGestureInOrderAndTheWheelOnlyAsDrags) {
    // Gives the object an area to hit, so that the touches reach the surface.
    root.AddComponent<HitArea>();
    auto& surface = root.AddComponent<Surface>();
    Drag(MIDDLE, MIDDLE + Vec2(3, 0));
    // Three pixels are too few to begin a drag.
    EXPECT_THAT(std::exchange(surface.events, {}), ElementsAre("down", "up", "click"));
    Drag(MIDDLE, MIDDLE + Vec2(80, 0), 2);
    // A drag still ends in a click, as the finger lifts over the object it went down on, and the
    // click comes before the end of the drag.
    EXPECT_THAT(std::exchange(surface.events, {}), ElementsAre("down", "begin", "drag", "drag", "up", "click", "end"));

    Input::PushWheel(1, MIDDLE);
    Step(1);
    EXPECT_EQ(std::ranges::count(surface.events, "end"), 2);
    EXPECT_THAT(surface.events, testing::Each(testing::AnyOf("begin", "drag", "end")));
}

TEST_F(PointerTest, ButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    AddButton(root, "button");
    // Leaves the button before lifting; the next drag starts outside and lifts on it. Neither is a
    // click.
    Drag(MIDDLE, MIDDLE + Vec2(200, 0));
    Drag(MIDDLE + Vec2(200, 0), MIDDLE);
    Touch(TouchPhase::Began, MIDDLE);
    Touch(TouchPhase::Canceled, MIDDLE);
    EXPECT_THAT(clicks, IsEmpty());

    Drag(MIDDLE, MIDDLE + Vec2(40, 0));
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(PointerTest, FrontmostTakesTheTap) {
    Button& lower = AddButton(root, "lower");
    Button& upper = AddButton(root, "upper");
    AddButton(AddCanvas(-1), "behind");
    // The later sibling lies in front, and the canvas of order -1 lies behind both.
    EXPECT_EQ(Tap(MIDDLE), "upper");

    upper.SetInteractable(false);
    // A button that is not interactable still blocks what is under it.
    EXPECT_EQ(Tap(MIDDLE), "");

    auto& lifted = lower.gameObject().AddComponent<Canvas>();
    // A canvas of its own, sorted at 1, lifts the button over its later sibling.
    lifted.overrideSorting = true;
    lifted.sortingOrder = 1;
    EXPECT_EQ(Tap(MIDDLE), "lower");

    root.GetComponent<Canvas>()->SetEnabled(false);
    // Switching the root canvas off takes the nested canvas with it, in spite of its own order.
    EXPECT_EQ(Tap(MIDDLE), "behind");
}

TEST_F(PointerTest, GroupsMasksAndTransformsDecideWhereAButtonIs) {
    AddButton(root, "behind");
    GameObject& panel = AddRect(root, {100, 100}).gameObject();
    Button& button = AddButton(panel, "button");
    auto& group = panel.AddComponent<CanvasGroup>();

    group.interactable = false;
    // The group stops the click but still takes the hit; only without blocksRaycasts does the tap
    // fall through.
    EXPECT_EQ(Tap(MIDDLE), "");
    group.blocksRaycasts = false;
    EXPECT_EQ(Tap(MIDDLE), "behind");
    group.SetEnabled(false);

    button.transform().SetLocalEulerAngles({0, 0, 45});
    // Turned by 45 degrees, a corner reaches 65 pixels along x, but (45, 45) is about 64 pixels
    // out through the middle of a side and misses.
    EXPECT_EQ(Tap(MIDDLE + Vec2(65, 0)), "button");
    EXPECT_EQ(Tap(MIDDLE + Vec2(45, 45)), "behind");
    panel.AddComponent<RectMask>();
    // The button reaches this point, but the panel's 100 units end 25 pixels from the middle and
    // the mask cuts off the rest.
    EXPECT_EQ(Tap(MIDDLE + Vec2(40, 0)), "behind");
    button.transform().SetLocalScale(0);
    EXPECT_EQ(Tap(MIDDLE), "behind");
}

TEST_F(PointerTest, ButtonMayGoInTheMiddleOfATouch) {
    Button& doomed = AddButton(root, "doomed");
    doomed.onPressedChanged.Add([&](bool isPressed) {
        // The button goes between press and release, so the release must find no target and give
        // no click.
        if (isPressed) DestroyImmediate(doomed.gameObject());
    });
    EXPECT_EQ(Tap(MIDDLE), "");
}

TEST_F(PointerTest, InspectorListsWhatATapReachesAndWhatCanBeRead) {
    AddButton(root, "covered");
    AddButton(root, "first").id = "Shop.Buy";
    AddButton(root, "second", {300, 0}).id = "Shop.Buy";
    AddButton(root, "named", {0, 300});
    AddButton(root, "off screen", {900, 0});
    AddButton(root, "locked", {0, -300}).SetInteractable(false);
    std::vector<std::string> ids;
    for (const auto& control : UiInspector::Controls()) ids.push_back(control.id);
    // The covered, off-screen and locked buttons are left out. A repeated id gets a number, and a
    // button without an id goes by its name.
    EXPECT_THAT(ids, ElementsAre("Shop.Buy", "Shop.Buy#2", "named"));
    EXPECT_EQ(Tap(UiInspector::FindControl("Shop.Buy#2")->centre), "second");

    AddRect(root, {200, 50}).gameObject().AddComponent<Text>().SetText("<b>Par</b> 3");
    AddRect(root, {200, 50}, {900, 0}).gameObject().AddComponent<Text>().SetText("Away");
    // Markup is stripped, and text off the screen is left out.
    EXPECT_THAT(UiInspector::Texts(), ElementsAre("Par 3"));
}

TEST_F(PointerTest, TextFieldTypesOnlyWhileFocusedAndCountsCharacters) {
    GameObject& object = AddRect(root, {400, 100}).gameObject();
    auto& field = object.AddComponent<InputField>();
    field.label = object.AddComponent<Text>();
    field.placeholder = object.AddComponent<Text>();
    field.caret = AddRect(object, {}).gameObject().AddComponent<HitArea>();
    field.characterLimit = 4;
    // Without an area to hit, the tap below could not give the field its focus.
    object.AddComponent<HitArea>();
    std::vector<std::string> submitted;
    field.onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });
    const auto type = [&](std::string_view keys) {
        Input::PushText(keys);
        StepFrames();
        return field.text();
    };

    EXPECT_EQ(type("x"), "");
    Tap(MIDDLE);
    EXPECT_TRUE(Input::isTextWanted());
    // The tab is ignored, so the backspace removes the whole ë, both of its bytes, and é follows.
    EXPECT_EQ(type("Zoë\t\bé"), "Zoé");
    EXPECT_FALSE(field.placeholder->enabled());
    // The limit counts characters, not bytes: the fifth is dropped. The line break submits and
    // ends the focus, so the rest is not typed.
    EXPECT_EQ(type("éé\nlost"), "Zoéé");
    EXPECT_THAT(submitted, ElementsAre("Zoéé"));
    EXPECT_FALSE(Input::isTextWanted());
}

}  // namespace
}  // namespace Engine
