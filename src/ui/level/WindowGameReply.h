#pragma once

#include "engine/ui/Button.h"
#include "ui/currency/PanelPrice.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Asks before the player abandons an attempt, for a replay or for the map, and charges the play price.
class WindowGameReply final : public WindowPopUp {
public:
    using WindowPopUp::Open;
    void Open(bool isReply);
    void OnClickReply();
    void OnClickExit();

    Handle<Button> buttonReply;
    Handle<Button> buttonExit;
    Handle<PanelPrice> panelPrice;

private:
    bool Charge(const std::string& productName);
};

}  // namespace Golf::UI
