#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

class WindowsManager;

// The base of every window. A window with an `Open` of its own needs `using WindowPopUp::Open;`.
class WindowPopUp : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Animator> animator;  // its bool "IsVisible" plays the clips that end in OnOpen and OnClose
    bool IsVisible = false;
    // While shown, what moves only for the eye stands still behind it, as a player expects of a pause. Play runs on.
    bool holdsLook = false;

    static WindowsManager& windows();

    virtual void SetVisible(bool isVisible);
    virtual void Open(bool isAbove, bool isSingle);
    virtual void Open() { OpenAbove(); }
    virtual void OnOpen() {}
    virtual void Close();
    virtual void OnClose();
    // Called each time the window is shown.
    virtual void UpdateUI() {}

    // At once, on top of the open windows.
    void OpenAbove() { Open(true, false); }
    // Once every open window has closed.
    void OpenNext() { Open(false, false); }
    // At once, after closing the others.
    void OpenSingle() { Open(true, true); }

    void Awake() override;
    void OnDestroy() override;

private:
    void HoldLook(bool isHeld);

    bool isHoldingLook = false;
};

}  // namespace Golf::UI
