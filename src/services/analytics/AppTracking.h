#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Golf::Services {

// The player's consent to tracking for advertising. This platform has no way to ask, so it is always RESTRICTED.
class AppTracking final : public Engine::Component {
public:
    enum class Status { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

    // After a change noticed when the game regains the focus.
    static Engine::Event<Status>& OnStatusChanged();

    // Checked on first use, then remembered.
    static Status CurrentStatus();
    static bool IsAutorized() { return CurrentStatus() == Status::AUTHORIZED; }

    static Status CheckStatus();
    static void RequestAppTrack();
    // Asks only a player who has not decided; for any other it reports the decision.
    static void RequestAppTrackingBestBracties();
    static void SendAnalyticEvent();

    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Golf::Services
