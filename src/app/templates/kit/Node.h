#pragma once

#include <string>

#include "app/templates/kit/Handler.h"
#include "app/templates/kit/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Plate.h"
#include "engine/ui/Text.h"

namespace Golf::App {

// An object of the interface while it is being built. Screens are written with it:
//
//     Node card = body.Card(840, 890);
//     window.textTitle = card.Ribbon(800).Top(0, 16);
//     card.Label(Term("label_completed"), 50).Tint(Theme::ACCENT).Top(0, 180);
//     Node buy = card.Button(Theme::GREEN, 396, 136).Bottom(0, 118).OnClick(HANDLER(window, OnPressBuy));
//     Node row = buy.Row(12);
//     row.Icon("currency/coin", 56);
//     window.textPrice = row.Label("", 56);
//
// Lengths are canvas units. A new child sits at its parent's centre, and a position is that of the child's own centre.
// A node turns into a Handle of its object or of any component on it, else on the first descendant that has one. It is
// itself only a reference: do not keep one beyond the build, except inside its own object's animator or events.
class Node {
public:
    Node(GameObject& object) : target(&object), content(&object) {}
    // Children go into `content`, as they go onto a button's face.
    Node(GameObject& object, GameObject& content) : target(&object), content(&content) {}

    GameObject& object() const { return *target; }
    RectTransform& rect() const { return RectTransform::Of(*target); }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return target->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return *Handle<T>(target->GetComponentInChildren<T>(true));
    }

    operator GameObject&() const { return *target; }
    template <class T>
    operator Handle<T>() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return target;
        } else {
            return Get<T>();
        }
    }

    // Children.

    Node Group(std::string name, float width = 0, float height = 0) const;
    // A group that covers this node.
    Node Layer(std::string name) const;
    // Fitted into the size; a size of 0 for the height makes it square.
    Node Icon(Sprite sprite, float width, float height = 0) const;
    // As wide as its text. White and outlined in the lip's colour on a button or ribbon, ink on a card or well, else
    // white.
    Node Label(std::string text, float size) const;
    // Running text that wraps, and shrinks when it must.
    Node Paragraph(std::string text, float size, float width, float height) const;

    Node Box(Gradient fill, float width, float height, float radius = 0) const;
    Node Card(float width, float height, float radius = Theme::RADIUS_CARD) const;
    // A large coloured card in a white frame.
    Node Banner(Gradient fill, float width, float height) const;
    // A hollow in a card.
    Node Well(float width, float height) const;
    Node DarkBar(float width, float height, float radius = Theme::RADIUS_CARD) const;
    // A small translucent ink pill.
    Node Chip(float width, float height) const;
    // Looks like a button and is none.
    Node Raised(const Theme::Surface& surface, float width, float height) const;
    // A title banner with tails; give it a text here, or later through its Text.
    Node Ribbon(float width, std::string title = {}, const Theme::Surface& surface = Theme::RED) const;

    // Sinks when pressed, clicks, and turns grey while it is not interactable.
    Node Button(const Theme::Surface& surface, float width, float height) const;
    Node Button(const Theme::Surface& surface, float width, float height, std::string text) const;
    Node IconButton(const Theme::Surface& surface, float size, Sprite icon) const;
    // A button without a plate: whatever is put on it shrinks a little when pressed.
    Node BareButton(std::string name, float width, float height) const;

    // These three line their children up, and are as large as those need.
    Node Row(float gap = Theme::GAP) const;
    Node Column(float gap = Theme::GAP) const;
    Node Grid(int columns, float gap = Theme::GAP) const;
    // A scroll view that covers this node. Its children form a column, with that much room above and below.
    Node ScrollList(float gap = Theme::GAP, float above = 0, float below = 0) const;
    Node TextField(float width, float height, std::string placeholder) const;

    // Placement. Distances run inwards from the named edges; x and y run right and up from the middle.

    Node At(float x, float y) const { return Anchored({0.5f, 0.5f}, {x, y}); }
    Node Top(float x, float down) const { return Anchored({0.5f, 1}, {x, -down}); }
    Node Bottom(float x, float up) const { return Anchored({0.5f, 0}, {x, up}); }
    Node Left(float in, float y = 0) const { return Anchored({0, 0.5f}, {in, y}); }
    Node Right(float in, float y = 0) const { return Anchored({1, 0.5f}, {-in, y}); }
    Node TopLeft(float in, float down) const { return Anchored({0, 1}, {in, -down}); }
    Node TopRight(float in, float down) const { return Anchored({1, 1}, {-in, -down}); }
    Node BottomLeft(float in, float up) const { return Anchored({0, 0}, {in, up}); }
    Node BottomRight(float in, float up) const { return Anchored({1, 0}, {-in, up}); }
    Node Anchored(Vec2 anchor, Vec2 position) const;
    Node Stretch(const Insets& margins = {}) const;
    // As wide as the parent, less the margin at each side. Use it after the placement.
    Node FullWidth(float margin = 0) const;
    // On a label this also fixes the size: a longer text then shrinks.
    Node Size(float width, float height) const;
    // The position becomes that of the left or right edge; a label's lines and a column's children follow.
    Node AlignLeft() const;
    Node AlignRight() const;
    Node Pivot(float x, float y) const;
    Node Turn(float degrees) const;  // anticlockwise
    Node Scale(float factor) const;

    // Looks and behaviour.

    Node Named(std::string name) const;
    Node Hidden() const;
    Node Tint(Color color) const;
    // Touches stop at this node's rectangle.
    Node BlocksTouches() const;
    // Nothing below shows outside this node's rectangle.
    Node Clipped() const;
    // For an icon: covers its rectangle, whatever its own shape.
    Node Stretched() const;

    // For labels. `Outlined` also makes the text white.
    Node Outlined(Color outline = Theme::INK) const;
    Node MaxWidth(float width) const;
    Node Sentence() const;
    // For what a player or a server wrote: tags are shown, not obeyed.
    Node Plain() const;

    // For buttons.
    Node OnClick(Handler handler) const;
    // For a button whose handler makes a sound of its own.
    Node Silent() const;
    // With the brighter sound of a button that starts a game.
    Node StartsPlay() const;

private:
    Node Aligned(TextAlign align, float share) const;
    Node Lined(std::string name, int columns, float gap) const;

    GameObject* target;
    GameObject* content;
};

// The text of a localisation term.
std::string Term(std::string_view term);

}  // namespace Golf::App
