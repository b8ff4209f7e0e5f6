#pragma once

#include "services/social/GameCenter.h"

namespace Services::Socials {

enum class AndroidPlayGamesService_STATUS { None, Working, Success, Failure = 4, EitherSuccesFailure = 6 };

// The same game service for a platform on which it needs the cloud's libraries checked first.
class PlayGames final : public GameCenter {
public:
    AndroidPlayGamesService_STATUS status = AndroidPlayGamesService_STATUS::None;
    bool isInitialized = false;

    void Init() override;
    void CheckerForPlayServiceActivation() { isInitialized = true; }
    bool IsAuthenticated() const override { return status == AndroidPlayGamesService_STATUS::Success; }
    // Does nothing before Init has finished, or while an authentication runs or stands.
    void Authenticate(OnResult callback) override;
};

}  // namespace Services::Socials
