#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "foundation/progress/ProgressManager.h"
#include "ui/wheel/ItemSpinGift.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// The prize wheel: a free spin after each waiting period, and more for a rewarded video.
class WindowSpinWheel final : public WindowPopUp {
public:
    // Seconds: the run at full speed, then the slowing to rest that the "Stop" clips take.
    static constexpr float SPIN_TIME = 3;
    static constexpr float STOP_TIME = 2.5f;
    static constexpr int STOP_CLIPS = 3;

    // Turned so that the winning sector is on top once the animator has brought the wheel around it to rest.
    Handle<RectTransform> rectWheelOffset;
    Handle<Animator> animatorSpinWheel;  // triggers "Spin", then "Stop1" to "Stop3"
    Handle<Button> buttonSpinFree;
    Handle<Button> buttonSpinADs;
    Handle<Text> timer;
    std::vector<Handle<ItemSpinGift>> gifts;

    // Seconds until the next free spin.
    static std::int64_t TimeLeft();
    // Not while the record waits for its cloud copy: the copy knows when the last spin was.
    static bool IsFreeSpin() { return TimeLeft() <= 0 && !ProgressManager::isRestorePending(); }
    static std::string TimeLeftLabel();
    bool isSpinning() const { return spinning; }

    void UpdateUI() override;
    // Refused while the wheel spins.
    void Close() override;
    void SetFreeSpinUI(bool isShow);
    void SetSpinningUI(bool isSpinning);
    void OnClickSpin();
    void OnClickAdSpin();
    // Drawn by the weights of the sectors' rewards.
    ItemSpinGift& GetRandomGift() const;

    void Update() override;

private:
    Routine Spin();
    void OnVideoEnded(bool wasWatched);

    bool spinning = false;
};

}  // namespace Golf::UI
