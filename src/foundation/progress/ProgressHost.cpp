/*
 * Drives the write-behind of ProgressManager from engine callbacks: Awake starts an endless
 * polling coroutine, while pause and quit share one path that does not wait for the next poll.
 */
#include "foundation/progress/ProgressHost.h"

#include "foundation/economy/CurrencyFlights.h"
#include "foundation/progress/ProgressManager.h"

namespace Golf {

void ProgressHost::Awake() {
    DontDestroyOnLoad(gameObject());
    StartCoroutine(SaveChecker());
}

void ProgressHost::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveBeforeLeaving();
}

Routine ProgressHost::SaveChecker() {
    while (true) {
        for (int frame = 0; frame < FRAMES_PER_FLUSH; ++frame) co_await EndOfFrame();
        ProgressManager::CheckIsNeedToSave();
    }
}

// A phone may end a paused game without another word.
void ProgressHost::SaveBeforeLeaving() {
    // Flights complete before the check, so that whatever they mark dirty is still written by it.
    for (CurrencyFlights* flights : FindComponents<CurrencyFlights>()) flights->CompleteFlights();
    ProgressManager::CheckIsNeedToSave();
}

}  // namespace Golf
