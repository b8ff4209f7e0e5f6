/*
 * Remembers the tracking status for the run and reports it as an analytics event. CheckStatus
 * gives a fresh answer, while CurrentStatus gives the remembered one; regaining the focus compares
 * the two. With the fixed answer of CheckStatus, the event sent is app_tracking_disabled.
 */
#include "services/analytics/AppTracking.h"

#include <optional>

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "foundation/Namespaces.h"
#include "services/analytics/Analytics.h"

namespace Golf::Services {
namespace {

struct Consent {
    // Empty until the first CurrentStatus call, which tells "not checked yet" apart from
    // NOT_DETERMINED.
    std::optional<AppTracking::Status> status;
    Event<AppTracking::Status> onChanged;
};

}  // namespace

Event<AppTracking::Status>& AppTracking::OnStatusChanged() {
    return PerRun<Consent>().onChanged;
}

AppTracking::Status AppTracking::CurrentStatus() {
    auto& status = PerRun<Consent>().status;
    if (!status) status = CheckStatus();
    return *status;
}

AppTracking::Status AppTracking::CheckStatus() {
    Log::Info("[AppTracking] Check Status ...");
    Log::Warning("[AppTracking] Check Status: Platform not supported!");
    return Status::RESTRICTED;
}

void AppTracking::RequestAppTrack() {
    Log::Info("[AppTracking] Request Authorization Tracking ...");
    Log::Warning("[AppTracking] Request Authorization: Platform not supported!");
}

void AppTracking::RequestAppTrackingBestBracties() {
    Log::Info("[AppTracking] Status = {}", EnumName(CurrentStatus()));
    if (CurrentStatus() == Status::NOT_DETERMINED) {
        RequestAppTrack();
    } else {
        SendAnalyticEvent();
    }
}

void AppTracking::SendAnalyticEvent() {
    Analytics::SendEvent(IsAutorized() ? "app_tracking_enabled" : "app_tracking_disabled");
}

void AppTracking::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    const Status status = CheckStatus();
    // If nothing was remembered yet, CurrentStatus checks and stores the status here, so a first
    // focus does not count as a change.
    if (status == CurrentStatus()) return;
    Log::Info("[AppTracking] Status Changed: {} -> {}", EnumName(CurrentStatus()), EnumName(status));
    // Comes after the log line, which still needs the old status, and before the event, because
    // IsAutorized reads the remembered one. Listeners run last and so find the new status in
    // place.
    PerRun<Consent>().status = status;
    SendAnalyticEvent();
    OnStatusChanged()(status);
}

}  // namespace Golf::Services
