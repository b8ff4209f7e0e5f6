/*
 * Keeps one button of the bar active and the caption in line with it. A tap only asks
 * ScreenManager for a screen; the highlight moves when the manager calls SetActiveButton in
 * return, so screen and bar change together. Awake must have chosen activeButton and label before
 * the other methods run, as they use both unchecked.
 */
#include "ui/menu/PanelMainMenu.h"

#include "engine/motion/Tween.h"
#include "engine/storage/Localization.h"
#include "foundation/sound/SoundsAndMusicHolder.h"
#include "ui/menu/ScreenManager.h"

namespace Golf::UI {
namespace {

constexpr float LABEL_TEXT_DELAY = 0.1f;
constexpr float LABEL_MOVE_TIME = 0.5f;

}  // namespace

void PanelMainMenu::Awake() {
    if (buttons.empty()) {
        for (ButtonMainMenu* button : gameObject().GetComponentsInChildren<ButtonMainMenu>())
            buttons.emplace_back(button);
    }
    // The bar needs at least one button, since at(0) throws on an empty list.
    if (!activeButton) activeButton = buttons.at(0);
    if (!label) label = gameObject().GetComponentInChildren<Text>();
    for (ButtonMainMenu* button : buttons) {
        button->Init(*this);
        button->SetIsActive(button == activeButton);
    }
}

void PanelMainMenu::Start() {
    StartCoroutine(PlaceLabel());
}

Routine PanelMainMenu::PlaceLabel() {
    // The frame's wait lets the buttons settle after Awake has set their states, before the
    // caption copies a position from one.
    co_await NextFrame();
    SetLabelPosition();
    SetLabelText();
}

ButtonMainMenu* PanelMainMenu::GetButton(ScreenID id) const {
    for (ButtonMainMenu* button : buttons) {
        if (button->screenID == id) return button;
    }
    return nullptr;
}

void PanelMainMenu::OnClick(ButtonMainMenu& button) {
    if (button.IsActive()) return SoundsAndMusicHolder::instance().PlaySound(SoundIds::cantDo);
    ScreenManager::instance().SetScreen(button.screenID);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::buttonClick);
}

void PanelMainMenu::SetActiveButton(ScreenID id) {
    // An id without a button leaves the bar as it is.
    if (ButtonMainMenu* button = GetButton(id)) SetActiveButton(*button, false);
}

void PanelMainMenu::SetActiveButton(ButtonMainMenu& button, bool immediate) {
    activeButton->SetIsActive(false);
    activeButton = button;
    button.SetIsActive(true);

    GameObject& caption = label->gameObject();
    // A move still running would go on writing the position, even after an immediate jump.
    Tween::Stop(caption, AMINATION_LABEL_MOVE_NAME);
    if (immediate) {
        SetLabelPosition();
        return SetLabelText();
    }
    label->SetText("");
    // The text is looked up when the delay ends, so after two quick changes it is the latest
    // button's.
    Invoke("SetLabelText", LABEL_TEXT_DELAY, [this] { SetLabelText(); });
    // The goal is read at every step, because the buttons shift while the active one widens.
    const Vec3 from = caption.transform().position();
    Tween::Progress(caption, LABEL_MOVE_TIME,
                    [this, from](float t) { label->transform().SetPosition(Lerp(from, labelPlace(), t)); })
        .Named(AMINATION_LABEL_MOVE_NAME)
        .Eased(Ease::OutQuart);
}

void PanelMainMenu::SetLabelText() {
    label->SetText(Localization::Text(activeButton->labelText));
}

void PanelMainMenu::SetLabelPosition() {
    label->transform().SetPosition(labelPlace());
}

Vec3 PanelMainMenu::labelPlace() const {
    Vec3 place = label->transform().position();
    // Only x follows the button: a caption at (100, 40) with its button at x 300 belongs at (300,
    // 40).
    place.x = activeButton->transform().position().x;
    return place;
}

}  // namespace Golf::UI
