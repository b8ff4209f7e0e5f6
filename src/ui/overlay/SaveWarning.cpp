/*
 * Waits for a save error, shows its reason and retries until a save succeeds, then goes back to
 * watching.
 */
#include "ui/overlay/SaveWarning.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Preferences.h"

namespace Golf::UI {

Routine SaveWarning::Watch() {
    while (true) {
        while (!Preferences::saveError()) co_await NextFrame();
        textReason->SetText(Preferences::saveError().message());
        panel->SetActive(true);
        // The wait comes before the try, so the warning stays up for at least one period.
        do {
            co_await RealSeconds(RETRY_PERIOD);
        } while (!Preferences::Save());
        panel->SetActive(false);
    }
}

}  // namespace Golf::UI
