#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "ui/menu/ButtonMainMenu.h"

namespace Golf::UI {

// The home scene's bottom bar: a button for each screen, and a caption that slides under the active one.
class PanelMainMenu final : public Component {
public:
    static constexpr const char* AMINATION_LABEL_MOVE_NAME = "label_move";

    // Left empty, each is found below the bar.
    Handle<Text> label;
    Handle<ButtonMainMenu> activeButton;
    std::vector<Handle<ButtonMainMenu>> buttons;

    ButtonMainMenu* GetButton(ScreenID id) const;
    void OnClick(ButtonMainMenu& button);
    void SetActiveButton(ScreenID id);
    void SetActiveButton(ButtonMainMenu& button, bool immediate);
    void SetLabelText();
    void SetLabelPosition();

    void Awake() override;
    void Start() override;

private:
    Routine PlaceLabel();
    // Where the caption belongs, in the world.
    Vec3 labelPlace() const;
};

}  // namespace Golf::UI
