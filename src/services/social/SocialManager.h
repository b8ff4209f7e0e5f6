#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "services/social/GameCenter.h"

namespace Golf {
class Achievement;
}

namespace Services::Socials {

enum class StatusType { None, Init, InProcess, Authorized, Error };

// Authenticates with the platform's game service and tells it of every achievement tier completed meanwhile.
class SocialManager final : public Component {
public:
    std::unique_ptr<ISocial> social = std::make_unique<GameCenter>();

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    // Puts "_" for every character that a file name cannot have on some platform.
    static std::string ReplaceBadSymbols(std::string name);

    StatusType Status() const { return status; }
    bool IsLoggedIn() const { return social->IsAuthenticated(); }
    // Both are empty when not logged in.
    std::string UserID() const { return social->UserID(); }
    std::string UserName() const { return social->UserName(); }

    void Authenticate(ISocial::OnResult onAuth = {});

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAuthenticate(bool success);
    void OnAchivementComplete(Golf::Achievement& achievement);

    StatusType status = StatusType::None;
};

}  // namespace Services::Socials
