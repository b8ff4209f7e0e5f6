#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// Asks whether to take the progress from the cloud or keep this device's.
class WindowMergeProgress final : public WindowPopUp {
public:
    std::function<void(bool takeCloud)> onMergeAction;
    Handle<Text> textTitle;
    Handle<Text> textMessage;
    Handle<Button> buttonCloud;
    Handle<Button> buttonLocal;

    using WindowPopUp::Open;
    void Open(std::function<void(bool)> onMerge) {
        onMergeAction = std::move(onMerge);
        OpenAbove();
    }

    void OnClickCloud() { Answer(true); }
    void OnClickLocal() { Answer(false); }

private:
    void Answer(bool takeCloud) {
        if (!IsVisible) return;  // a second cloud load would take the emptied user id for the one to go back to
        Close();
        if (onMergeAction) onMergeAction(takeCloud);
    }
};

}  // namespace Golf::UI
