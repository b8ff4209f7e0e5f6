#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/singletons/Singleton.h"
#include "platform/identity/SocialNetwork.h"

namespace Golf::Services::GolfFacebook {

// Logs the player in to the social network and learns their name. The start scene makes it and keeps it for the run.
// The access token goes to the cloud's sign-in and nowhere else: not to the log, not to the record.
class FacebookManager final : public Utilites::Singleton<FacebookManager> {
public:
    Event<bool> OnLogInResult;  // whether the player is logged in afterwards
    Event<const std::string&> OnUserNameResult;

    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    bool IsInit() const;
    bool IsLoggedIn() const;
    // Both are empty while nobody is logged in.
    std::string UserID() const;
    std::string AccessTOKEN() const;
    // The last name received.
    const std::string& UserName() const { return userName; }

    void Init();
    void LogIn();
    void LogOut();
    void GetMySelf();

private:
    using Response = Platform::SocialNetwork::Response;

    // Logs the outcome, with the text given as fit for the log; true for a usable one.
    static bool HandleResult(const Response& result, std::string_view operation, std::string_view shownText);

    void OnInitComplete();
    void OnLogIn(const Response& result);
    void AfterLogIn();
    void OnMySelf(const Response& result);

    std::string userName;
};

}  // namespace Golf::Services::GolfFacebook
