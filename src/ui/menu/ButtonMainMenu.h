/*
 * Declares a bottom bar button that keeps its disabled, pressed and active flags in the animator
 * rather than in fields. Pointer events set the pressed flag and pass clicks to the owning panel.
 */
#pragma once

#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/motion/Animator.h"
#include "foundation/Namespaces.h"
#include "foundation/flow/ScreenID.h"

namespace Golf::UI {

// A forward declaration is enough for the reference and the handle here; the source file includes
// the full type.
class PanelMainMenu;

// One button of the bottom bar. Its three flags are also bools of the animator on its object.
class ButtonMainMenu final : public Component, public IPointerHandler {
public:
    ScreenID screenID = ScreenID::none;
    std::string labelText;  // the caption's term

    // Must run before the flag methods are used, because it looks up the animator they
    // dereference.
    void Init(PanelMainMenu& owner);

    bool IsDisabled() const { return animator->GetBool("IsDisabled"); }
    bool IsPressed() const { return animator->GetBool("IsPressed"); }
    bool IsActive() const { return animator->GetBool("IsActive"); }
    void SetIsDisabled(bool value) { animator->SetBool("IsDisabled", value); }
    void SetIsPressed(bool value) { animator->SetBool("IsPressed", value); }
    void SetIsActive(bool value) { animator->SetBool("IsActive", value); }

    // Sets the flag for the animator only; the panel hears of the click through OnPointerClick.
    void OnPointerDown(const PointerEvent&) override { SetIsPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetIsPressed(false); }
    void OnPointerClick(const PointerEvent&) override;
    std::string controlId() const override;

private:
    Handle<PanelMainMenu> panel;
    Handle<Animator> animator;
};

}  // namespace Golf::UI
