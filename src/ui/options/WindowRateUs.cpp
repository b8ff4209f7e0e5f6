/*
 * Turns the player's answer into one analytics event, 1 for yes and 0 for no, and closes the
 * window; only a yes leads to the store page.
 */
#include "ui/options/WindowRateUs.h"

#include "services/analytics/Analytics.h"
#include "ui/options/WebLinks.h"

namespace Golf::UI {
namespace {

constexpr const char* RATE_EVENT = "Rate Us";

}  // namespace

void WindowRateUs::OnClickLike() {
    WebLinks::OpenStorePage();
    Close();
    Services::Analytics::SendEvent(RATE_EVENT, "YES", 1);
}

void WindowRateUs::OnClickDontLike() {
    Close();
    Services::Analytics::SendEvent(RATE_EVENT, "NO", 0);
}

}  // namespace Golf::UI
