#pragma once

#include "ui/options/WebLinks.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Covers the home scene of a version that may no longer be played. Nothing closes it.
class WindowUpdateNeed final : public WindowPopUp {
public:
    void OnClickOk() { WebLinks::OpenStorePage(); }
};

}  // namespace Golf::UI
