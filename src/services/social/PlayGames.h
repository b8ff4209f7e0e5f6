#pragma once

#include "engine/motion/Routine.h"
#include "services/social/GameCenter.h"

namespace Engine {
class Component;
}

namespace Services::Socials {

enum class AndroidPlayGamesService_STATUS { None, Working, Success, Failure = 4, EitherSuccesFailure = 6 };

// The same game service for a platform on which it needs the cloud's libraries checked first, and whose answer is
// watched for rather than waited on.
class PlayGames final : public GameCenter {
public:
    // How often the authentication looks for the platform's answer, in seconds.
    static constexpr float CHECK_PERIOD = 0.1f;

    // The watching runs on `host`, and ends with it.
    explicit PlayGames(Engine::Component& host);
    ~PlayGames() override;

    AndroidPlayGamesService_STATUS status = AndroidPlayGamesService_STATUS::None;
    bool isInitialized = false;

    void Init() override;
    void CheckerForPlayServiceActivation() { isInitialized = true; }
    bool IsAuthenticated() const override { return status == AndroidPlayGamesService_STATUS::Success; }
    // Does nothing before Init has finished, or while an authentication runs or stands.
    void Authenticate(OnResult callback) override;

private:
    Engine::Routine Authentication();

    Engine::Handle<Engine::Component> host;
    Engine::RoutineHandle authentication;
};

}  // namespace Services::Socials
