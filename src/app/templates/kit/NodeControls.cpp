// The children of a Node that take input.

#include "app/templates/kit/Motion.h"
#include "app/templates/kit/Node.h"
#include "app/templates/kit/Skin.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "foundation/sound/SoundOnClick.h"

namespace Golf::App {
namespace {

constexpr float REACH = 10;  // how far beside a button a finger still hits it
constexpr float TEXT_SHARE = 0.5f;
constexpr float ICON_SHARE = 0.66f;

// Gives a node what both kinds of button need, and returns the button so that the caller can add
// its own response to a press.
Engine::Button& MakeClickable(const Node& node) {
    // Margins run inwards, so a negative one widens the area: a button of 100 by 100 is hit within
    // 120 by 120.
    node.Add<HitArea>().raycastMargins = Insets::All(-REACH);
    // Ahead of the button, so that it still sounds when the click closes its own window.
    node.Add<SoundOnClick>().sound = SoundIds::buttonClick;
    return node.Add<Engine::Button>();
}

}  // namespace

Node Node::Button(const Theme::Surface& surface, float width, float height) const {
    const Node node = Raised(surface, width, height).Named("Button");
    Engine::Button& button = MakeClickable(node);
    // Relies on Raised having given the node a Skin, which shows both the pressed and the locked
    // state.
    Skin* skin = &node.Get<Skin>();
    button.onPressedChanged.Add(skin, &Skin::SetPressed);
    button.onInteractableChanged.Add(skin, [skin](bool isInteractable) { skin->SetLocked(!isInteractable); });
    return node;
}

Node Node::Button(const Theme::Surface& surface, float width, float height, std::string text) const {
    const Node button = Button(surface, width, height);
    // On a button of 396 by 136 the text has size 68 and may be 328 wide, which leaves 34 free at
    // each side.
    button.Label(std::move(text), std::round(height * TEXT_SHARE)).MaxWidth(width - height * TEXT_SHARE).At(0, 2);
    return button;
}

Node Node::IconButton(const Theme::Surface& surface, float size, Sprite icon) const {
    const Node button = Button(surface, size, size);
    button.Icon(std::move(icon), size * ICON_SHARE);
    return button;
}

Node Node::BareButton(std::string name, float width, float height) const {
    const Node node = Group(std::move(name), width, height);
    // The face shrinks in place of the node itself, so the area that takes the touch keeps its
    // size during a press.
    const Node face = node.Layer("Face");
    Animator& animator = node.Add<Animator>().OnBool("IsPressed", Motion::Press(face), Motion::Release(face));
    MakeClickable(node).onPressedChanged.Add(&animator,
                                             [&animator](bool isPressed) { animator.SetBool("IsPressed", isPressed); });
    // Children go onto the face and shrink with it, while placement and OnClick still act on the
    // outer object.
    return {node.object(), face.object()};
}

Node Node::ScrollList(float gap, float above, float below) const {
    const Node view = Layer("Scroll View").BlocksTouches();
    // FullWidth comes last because Top sets both anchors to one point. With its pivot at the top,
    // the list grows downwards from the view's upper edge.
    const Node list = view.Column(gap).Named("Content").Pivot(0.5f, 1).Top(0, 0).FullWidth();
    auto& layout = list.Get<LayoutGroup>();
    // Otherwise the layout would fit the width to the children and undo FullWidth.
    layout.fitsWidth = false;
    layout.padding = {0, above, 0, below};
    view.Add<ScrollView>().content = list;
    // What the caller adds lands in the list, while placing the returned node moves the view.
    return {view.object(), list.object()};
}

Node Node::TextField(float width, float height, std::string placeholder) const {
    const Node well = Well(width, height).Named("Text Field").BlocksTouches();
    // A field 100 high gets text of size 42 and a caret 50.4 high.
    const float size = std::round(height * 0.42f);
    const Node label = well.Label("", size).Plain().Size(width - 2 * Theme::MARGIN, height);
    auto& field = well.Add<InputField>();
    field.label = label;
    field.caret = label.Box(Theme::BLUE.bottom, 6, size * 1.2f, 3);
    // Has the same size and place as the label, so the hint appears where the typed text will.
    field.placeholder = well.Label(std::move(placeholder), size)
                            .Sentence()
                            .Tint(Theme::SOFT_INK.WithAlpha(0.7f))
                            .Size(width - 2 * Theme::MARGIN, height);
    return well;
}

Node Node::OnClick(Handler handler) const {
    auto& button = Get<Engine::Button>();
    // The first handler names the button. A second OnClick adds its call but leaves the id, so
    // whoever looks the button up by that id still finds it.
    if (button.id.empty()) button.id = std::move(handler.id);
    button.onClick.Add(std::move(handler.call));
    return *this;
}

Node Node::StartsPlay() const {
    // Does nothing once Silent has removed the sound, so a silent button stays silent whichever of
    // the two is called first.
    if (auto* click = target->GetComponent<SoundOnClick>()) click->sound = SoundIds::buttonPlay;
    return *this;
}

Node Node::Silent() const {
    // Removed at once rather than later, so that a StartsPlay further along the chain no longer
    // finds it.
    if (auto* click = target->GetComponent<SoundOnClick>()) DestroyImmediate(*click);
    return *this;
}

}  // namespace Golf::App
