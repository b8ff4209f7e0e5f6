/*
 * Builds the frame of a scene's interface: its canvases, the layers that set what is drawn over
 * what, two stock windows, and the parts that windows share. AddInterface makes the layers before
 * AddAlert and AddWait, which need the window parent and the manager. DressWindow gives a window
 * its dimmer, body and clips, which the window's `animator` plays by the flag IsVisible. Dialogs
 * go into that body: AddDialog makes the card, and AddDialogRows lets the rows set its height.
 */
#include "app/templates/kit/Frames.h"

#include "app/templates/kit/Motion.h"
#include "app/templates/kit/Pattern.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "foundation/input/TouchListener.h"
#include "ui/windows/WindowAlert.h"

namespace Golf::App {
namespace {

constexpr float OPEN_SECONDS = 0.3f;
constexpr float CLOSE_SECONDS = 0.16f;
constexpr float CLOSED_SCALE = 0.8f;

// Gives the parent its own object's height.
class ParentFitter final : public UiElement, public IResizeListener {
public:
    // The parent keeps its own width. The fitted object must be anchored to a point, as Node::Top
    // does, or its height would in turn follow the parent's.
    void OnResized() override {
        RectTransform& parent = RectTransform::Of(*gameObject().parent());
        parent.SetSize({parent.size().x, rectTransform().size().y});
    }
};

void AddAlert(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowAlert>(ui.windows);
    // Made with height 0, as the layout fits the height to the content. 860 less the padding of 60
    // at each side leaves the 740 that both paragraphs take.
    const Node card = body.Card(860, 0, Theme::RADIUS_WINDOW);
    auto& layout = card.Add<LayoutGroup>();
    layout.columns = 1;
    layout.spacing.y = Theme::GAP;
    layout.padding = Insets::All(60);
    layout.fitsHeight = true;
    window.textTitle = card.Paragraph("", 64, 740, 100).Tint(Theme::ACCENT);
    window.textMessage = card.Paragraph("", 46, 740, 220);
    window.buttonOk = card.Button(Theme::GREEN, 360, 124, Term("label_ok")).OnClick(HANDLER(window, OnClickOk));
    ui.manager.windowAlert = window;
}

void AddWait(const Interface& ui) {
    auto [window, body] = AddWindow<UI::WindowPopUp>(ui.windows);
    // AddWindow has named it after its type, which here is the general WindowPopUp.
    window.gameObject().name = "[Window] Wait";
    // Its own plate, so that the window beneath does not show through between the spinner and the words.
    const Node plate = body.DarkBar(520, 380, Theme::RADIUS_LARGE_CARD);
    Motion::Spinning(plate.Icon("glyphs/loading", 150).At(0, 58), 1.1f);
    plate.Label(Term("label_please_wait"), 52).Outlined().MaxWidth(440).At(0, -104);
    ui.manager.windowWait = window;
}

}  // namespace

Node MakeCanvas(GameObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return object;
}

Node AddSafeArea(Node parent) {
    const Node area = parent.Layer("Safe Area");
    area.Add<SafeArea>().Fit();
    return area;
}

Node AddBackdrop(Node parent, Gradient colors) {
    const Node backdrop = parent.Box(colors, 0, 0).Named("Backdrop").Stretch();
    backdrop.Add<Pattern>().color = Theme::WHITE.WithAlpha(0.07f);
    backdrop.Icon("effects/glow", 1300, 900).Stretched().Tint(Theme::WHITE.WithAlpha(0.24f)).Top(0, 260);
    return backdrop;
}

void AddPlayArea() {
    MakeCanvas(GameObject::Create("Play Area"), Theme::ORDER_PLAY_AREA).BlocksTouches().Add<Utilites::TouchListener>();
}

Interface AddInterface(std::string name) {
    const Node root = MakeCanvas(GameObject::Create(std::move(name)), Theme::ORDER_SCENE);
    const Node back = root.Layer("Back");
    const Node overlay = AddSafeArea(root);
    const Node stack = root.Layer("Windows");
    const Node closed = stack.Layer("Closed");
    auto& manager = stack.Add<UI::WindowsManager>();
    manager.parentClosed = closed;
    manager.parentOpened = stack.Layer("Opened");

    // Front is made after the window stack, so that it lies above it. The fourth entry, `windows`,
    // is the Closed layer: a new window starts out there.
    const Interface ui{root, back, overlay, closed, AddSafeArea(root).Named("Front"), manager};
    AddAlert(ui);
    AddWait(ui);
    return ui;
}

Node DressWindow(UI::WindowPopUp& window, Color dimmer) {
    const Node root = Node(window.gameObject()).Hidden().BlocksTouches();
    root.Add<Canvas>();
    root.Box(dimmer, 0, 0).Named("Dimmer").Stretch();
    const Node body = root.Layer("Body");

    // Must come before `touchable`, which looks up the CanvasGroup that this adds when the root
    // has none.
    const auto alpha = Motion::Alpha(root);
    // A window on its way out must not take a second tap, nor keep one from what it uncovers.
    const auto touchable = [&group = root.Get<CanvasGroup>()](bool isTouchable) {
        // The capture binds to the component itself, so the clips may go on using it after this
        // function has returned.
        return [&group, isTouchable](float) { group.blocksRaycasts = isTouchable; };
    };
    // Fully opaque at 0.15 s, while the body still grows until 0.3 s; OnOpen is called when both
    // are done.
    const Clip show = Clip()
                          .Float(alpha, {{0, 0}, {OPEN_SECONDS / 2, 1, Ease::OutQuad}})
                          .Scale(body, {{0, CLOSED_SCALE}, {OPEN_SECONDS, 1, Ease::OutBack}})
                          .Sampled(0, touchable(true))
                          .Call(OPEN_SECONDS, [&window] { window.OnOpen(); });
    const Clip hide = Clip()
                          .Float(alpha, {{0, 1}, {CLOSE_SECONDS, 0, Ease::InQuad}})
                          .Scale(body, {{0, 1}, {CLOSE_SECONDS, CLOSED_SCALE, Ease::InCubic}})
                          .Sampled(0, touchable(false))
                          .Call(CLOSE_SECONDS, [&window] { window.OnClose(); });
    window.animator = root.Add<Animator>().OnBool("IsVisible", show, hide);
    return body;
}

Node AddDialog(Node body, std::string title, float width, float height, const Theme::Surface& ribbon) {
    const Node card = body.Card(width, height, Theme::RADIUS_WINDOW);
    card.Ribbon(width - Theme::MARGIN, std::move(title), ribbon).Top(0, 16);
    return card;
}

Node AddDialogRows(Node card) {
    // The pivot at the top edge makes the column grow downwards from the card's top. The padding
    // is 130 above, which clears the ribbon, and 72 below: rows that take 500 in all give a card
    // 702 high.
    const Node rows = card.Column(36).Pivot(0.5f, 1).Top(0, 0);
    rows.Get<LayoutGroup>().padding = {0, 130, 0, 72};
    rows.Add<ParentFitter>();
    return rows;
}

Node AddCloseButton(Node card, Handler handler) {
    constexpr float SIZE = 100;
    // The centre is 50 in from the right edge, so the button ends flush with the card. It is also
    // 124 above the top, which leaves a gap of 74.
    const Node button = card.IconButton(Theme::NAVY, SIZE, "glyphs/close").TopRight(SIZE / 2, -124);
    return button.Named("Close").OnClick(std::move(handler));
}

}  // namespace Golf::App
