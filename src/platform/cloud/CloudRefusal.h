#pragma once

#include "engine/storage/Json.h"
#include "platform/net/Result.h"

namespace Platform {

// The Http::RefusalReader of the sign-in and remote-settings services. With status 400 the message is a code,
// sometimes followed by " : " and prose; with another it is only prose, and the status stands in for the code.
inline Failure ReadCloudRefusal(int status, const Engine::Json& body) {
    const std::string& message = body["error"]["message"].AsString();
    if (status != 400) return {message, std::to_string(status)};

    // The prose may quote the token that was refused.
    const std::string code = message.substr(0, message.find(" : "));
    return {code, code};
}

}  // namespace Platform
