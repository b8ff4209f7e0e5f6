#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::UI {

// Connects the player to the social network behind the wait window, which closes however it ends. The game manager and
// the account service do the signing in; this follows their notices and asks the player when the account cannot be
// entered.
class ConnectFlow final : public Component {
public:
    static bool IsConnected();

    // `onEnded` is called on every outcome that leaves the player in this scene.
    void Begin(std::function<void()> onEnded);

private:
    void OnLogIn(bool isLoggedIn);
    void OnSignIn(bool isSuccess, const std::string& userId);
    void OnAccountCreated(const std::string& userId) { OnSignIn(true, userId); }
    void OnMergeChoice(bool takeCloud);

    Routine LoadCloudCopy();
    void OnCloudSignIn(bool isSuccess, const std::string& text);
    void OnCloudData(bool isSuccess, const std::string& data);
    void FailCloudLoad();

    void StopListening();
    void End();

    std::function<void()> onEnded;
    std::string userIdBefore;
};

}  // namespace Golf::UI
