#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "ui/windows/WindowPopUp.h"

namespace Golf::UI {

// A window that gives something for watching a rewarded video.
class WindowVideoOffer : public WindowPopUp {
public:
    // From the request until the ad reports; the window sells nothing meanwhile.
    bool isLoading() const { return loading; }
    void SetIsLoading(bool value);

    Handle<Image> iconFree;
    Handle<RectTransform> rectLoading;

protected:
    bool canSell() const { return IsVisible && !loading; }
    // `onWatched` is called only for a video that was watched to its end.
    void WatchVideo(std::function<void()> onWatched);

private:
    bool loading = false;
};

}  // namespace Golf::UI
