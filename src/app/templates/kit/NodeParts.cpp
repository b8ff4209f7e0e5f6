// The children of a Node that only show or arrange something.

#include "app/templates/kit/Node.h"
#include "app/templates/kit/Skin.h"
#include "engine/ui/LayoutGroup.h"

namespace Golf::App {
namespace {

constexpr float CARD_LIP = 12;
constexpr float CARD_SHADOW = 22;
constexpr float BAR_SHADOW = 7;
constexpr float BANNER_FRAME = 8;
constexpr Color BANNER_LIP = Color::Hex(0xC9C4F2);

constexpr float RIBBON_HEIGHT = 122;
constexpr float RIBBON_RADIUS = 22;
constexpr float RIBBON_TEXT = 72;
constexpr Vec2 TAIL_SIZE{144, 124};
constexpr Vec2 TAIL_PLACE{-13, -35};  // from the banner's left end

// The lip colour serves as the key, since the four listed surfaces have four different lips.
// Theme::GOLD answers "ribbon/gold", to which Ribbon adds "_left" or "_right"; a surface outside
// the list, RED included, gets the red tails.
std::string TailsOf(const Theme::Surface& surface) {
    for (const auto& [lip, name] : {std::pair{Theme::GREEN.lip, "green"},
                                    {Theme::BLUE.lip, "blue"},
                                    {Theme::GOLD.lip, "gold"},
                                    {Theme::VIOLET.lip, "violet"}}) {
        if (surface.lip == lip) return std::string("ribbon/") + name;
    }
    return "ribbon/red";
}

// What shows of a copy of the box that lies `drop` lower.
Plate::Layer Beneath(Color color, float radius, float drop) {
    // The insets run left, top, right, bottom, so a positive top and an equal negative bottom
    // shift the copy down without resizing it. The band reaches one radius past the drop, because
    // the copy also shows beside the rounded lower corners of the box: radius 56 and drop 12 make
    // a band of 68.
    return {{.fill = color, .radius = radius, .bottomBand = radius + drop}, {0, drop, 0, -drop}};
}

}  // namespace

Node Node::Group(std::string name, float width, float height) const {
    // The child goes into `content`, which for the nodes from Raised and Ribbon is the skin's face
    // and not the outer object. Whatever is added to them therefore moves with the face.
    GameObject& child = content->AddChild(std::move(name));
    RectTransform::Of(child).SetSizeDelta({width, height});
    return child;
}

Node Node::Layer(std::string name) const {
    return Group(std::move(name)).Stretch();
}

Node Node::Icon(Sprite sprite, float width, float height) const {
    // A height of zero or less asks for a square of the given width.
    const Node icon = Group("Icon", width, height > 0 ? height : width);
    icon.Add<Image>().sprite = std::move(sprite);
    return icon;
}

Node Node::Label(std::string text, float size) const {
    const Node node = Group("Label");
    auto& label = node.Add<Text>();
    label.SetStyle({.size = size});
    label.SetFit(Text::Fit::Grow);
    label.SetText(std::move(text));
    // The colours are copied here, while building, so a container needs its Backing before its
    // labels are added. With no Backing above it, a label keeps the colours that Text starts with.
    if (const auto* backing = content->GetComponentInParent<Backing>()) {
        label.color = backing->text;
        label.outline = backing->outline;
    }
    return node;
}

Node Node::Paragraph(std::string text, float size, float width, float height) const {
    // Going through Label gives the paragraph the colours of its backing. The text itself waits
    // until the size and the wrapping are set.
    const Node node = Label("", size).Sentence().Size(width, height);
    node.Get<Text>().SetFit(Text::Fit::Wrap);
    node.Get<Text>().SetText(std::move(text));
    return node;
}

Node Node::Box(Gradient fill, float width, float height, float radius) const {
    const Node box = Group("Box", width, height);
    box.Add<Plate>().layers = {{{.fill = fill, .radius = radius}, {}}};
    return box;
}

Node Node::Card(float width, float height, float radius) const {
    const Node card = Group("Card", width, height);
    // The shadow drops 22 and the lip 12, so 10 units of shadow show below the lip.
    card.Add<Plate>().layers = {Beneath(Theme::INK.WithAlpha(0.25f), radius, CARD_SHADOW),
                                Beneath(Theme::CARD.lip, radius, CARD_LIP),
                                {{.fill = Theme::CARD.face(), .radius = radius}, {}}};
    card.Add<Backing>(Theme::INK);
    return card;
}

Node Node::Banner(Gradient fill, float width, float height) const {
    constexpr float RADIUS = Theme::RADIUS_LARGE_CARD;
    const Node banner = Group("Banner", width, height);
    // The fill is inset by half the frame, 4 units, and its radius shrinks by the same 4, from 56
    // to 52. That keeps its corners concentric with those of the white frame.
    banner.Add<Plate>().layers = {Beneath(Theme::INK.WithAlpha(0.3f), RADIUS, CARD_SHADOW),
                                  Beneath(BANNER_LIP, RADIUS, CARD_LIP),
                                  {{.fill = fill, .radius = RADIUS - BANNER_FRAME / 2}, Insets::All(BANNER_FRAME / 2)},
                                  {{.fill = Theme::WHITE, .radius = RADIUS, .stroke = BANNER_FRAME}, {}}};
    banner.Add<Backing>(Theme::WHITE);
    return banner;
}

Node Node::Well(float width, float height) const {
    const Node well = Box(Theme::WELL, width, height, Theme::RADIUS_WELL).Named("Well");
    well.Add<Backing>(Theme::INK);
    return well;
}

Node Node::DarkBar(float width, float height, float radius) const {
    const Node bar = Group("Bar", width, height);
    const Gradient rim{Theme::WHITE.WithAlpha(0.38f), Theme::WHITE.WithAlpha(0.06f)};
    bar.Add<Plate>().layers = {Beneath(Theme::INK.WithAlpha(0.2f), radius, BAR_SHADOW),
                               {{.fill = Theme::DARK_BAR, .radius = radius}, {}},
                               {{.fill = rim, .radius = radius, .stroke = 3}, {}}};
    bar.Add<Backing>(Theme::WHITE);
    return bar;
}

Node Node::Chip(float width, float height) const {
    // Up to a height of 50 the radius stays at 20; above that it grows with the chip, so a height
    // of 80 gives 32.
    const Node chip = Box(Theme::INK.WithAlpha(0.78f), width, height, std::max(Theme::RADIUS_CHIP, height * 0.4f));
    chip.Add<Backing>(Theme::WHITE);
    return chip.Named("Chip");
}

Node Node::Raised(const Theme::Surface& surface, float width, float height) const {
    // The size has to be set before Skin::AddTo, which derives the radius and the lip from the
    // height. The answered node is placed by its outer object but takes children into the face.
    GameObject& object = Group("Raised", width, height);
    return {object, Skin::AddTo(object, surface).face()};
}

Node Node::Ribbon(float width, std::string title, const Theme::Surface& surface) const {
    const Node ribbon = Group("Ribbon", width, RIBBON_HEIGHT);
    // The tails are added before the banner, which covers their inner ends. Each is centred 13
    // units outside its end of the ribbon, so 59 of its 144 units lie behind the banner.
    ribbon.Icon(TailsOf(surface) + "_left", TAIL_SIZE.x, TAIL_SIZE.y).Left(TAIL_PLACE.x, TAIL_PLACE.y);
    ribbon.Icon(TailsOf(surface) + "_right", TAIL_SIZE.x, TAIL_SIZE.y).Right(TAIL_PLACE.x, TAIL_PLACE.y);
    // The skin sits on a layer of its own, stretched over the ribbon, so it reads the ribbon's
    // height of 122 and gets a lip of 12.
    GameObject& face = Skin::AddTo(ribbon.Layer("Banner"), surface, RIBBON_RADIUS).face();
    Node(face).Label(std::move(title), RIBBON_TEXT).MaxWidth(width - 2 * Theme::MARGIN);
    return {ribbon.object(), face};
}

Node Node::Row(float gap) const {
    return Lined("Row", LayoutGroup::ONE_ROW, gap);
}

Node Node::Column(float gap) const {
    return Lined("Column", 1, gap);
}

Node Node::Grid(int columns, float gap) const {
    return Lined("Grid", columns, gap);
}

Node Node::Lined(std::string name, int columns, float gap) const {
    const Node group = Group(std::move(name));
    auto& layout = group.Add<LayoutGroup>();
    layout.columns = columns;
    layout.spacing = Vec2(gap);
    // The group takes its size from its children, which is why the callers give it none.
    layout.fitsWidth = layout.fitsHeight = true;
    return group;
}

}  // namespace Golf::App
