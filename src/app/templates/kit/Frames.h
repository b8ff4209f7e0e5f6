#pragma once

#include "app/templates/kit/Node.h"
#include "ui/windows/WindowPopUp.h"
#include "ui/windows/WindowsManager.h"

// What holds the screens and windows of a scene.
namespace Golf::App {

// Makes the object a root canvas.
Node MakeCanvas(GameObject& object, int sortingOrder);
// A child of a screen-sized node that stays clear of notches, and no wider than a tablet.
Node AddSafeArea(Node parent);
// A gradient with a faint pattern, covering `parent`.
Node AddBackdrop(Node parent, Gradient colors);

// The canvas that catches every touch on the play area and hands it to the TouchListener.
void AddPlayArea();

// A scene's interface, back to front.
struct Interface {
    Node root;
    Node back;                    // covers the screen: backdrops and menu screens
    Node overlay;                 // safe area, beneath the windows: bars and panels
    Node windows;                 // the parent to give AddWindow
    Node front;                   // safe area, above the windows: flying icons
    UI::WindowsManager& manager;  // has its alert and its wait window
};

Interface AddInterface(std::string name);

// Gives a window's object its dimmer and its show and hide animation, and leaves it closed. Answers the body: a node
// as large as the screen, which grows and fades with the window and takes its content.
Node DressWindow(UI::WindowPopUp& window, Color dimmer = Theme::DIMMER);

template <class T>
struct Window {
    T& window;
    Node body;
};

//     auto [window, body] = AddWindow<UI::WindowPause>(ui.windows);
//     Node card = AddDialog(body, Term("level_paused"), 840, 900);
//     AddCloseButton(card, HANDLER(window, Close));
template <class T>
Window<T> AddWindow(Node parent, Color dimmer = Theme::DIMMER) {
    T& window = parent.Layer("[Window] " + ShortTypeName(typeid(T))).Hidden().template Add<T>();
    return {window, DressWindow(window, dimmer)};
}

// A window's card with a ribbon across its top edge. The card turns into a Handle of the ribbon's Text. Content
// should begin 110 below the top.
Node AddDialog(Node body, std::string title, float width, float height, const Theme::Surface& ribbon = Theme::RED);
// A column in a dialog, whose card then takes the height that the rows need.
Node AddDialogRows(Node card);
// The cross above a dialog's top right corner.
Node AddCloseButton(Node card, Handler handler);

}  // namespace Golf::App
