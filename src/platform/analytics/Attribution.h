#pragma once

#include <functional>
#include <string>

#include "engine/storage/Json.h"

// The install-attribution service. A game built from its sources was installed by nobody's campaign, so once started
// the service reports an organic install, or a failure when it has no developer key.
namespace Platform::Attribution {

// Each is handed the service's text; any may be empty.
struct Callbacks {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
};

inline constexpr const char* ORGANIC = "Organic";
inline constexpr const char* NO_KEY = "No developer key is set";

// Debug output writes every event to the engine's log too.
void SetIsDebug(bool isDebug);
void Init(std::string devKey, Callbacks callbacks);
// The conversion result comes on the main thread, never inside the call. Nothing before Init.
void Start();
bool IsStarted();
// The parameters are texts only.
void SendEvent(const std::string& name, const Engine::Json& texts);

}  // namespace Platform::Attribution
