#pragma once

#include <gmock/gmock.h>

#include "platform/net/Base64.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/net/Url.h"
#include "support/OnlineTest.h"

namespace Testing {

using Engine::Json;

// Talks to the in-process server in bare HTTP.
class ServerTest : public OnlineTest {
protected:
    struct Answer {
        int status;
        Json body;
    };

    Answer Call(std::string method, const std::string& path, std::string body = {},
                std::vector<std::string> headers = {}) {
        const auto response = Await<Platform::HttpResponse>([&](auto onDone) {
            Platform::Http::Send({method, server().url() + path, headers, body}, onDone);
        });
        if (!response) throw std::runtime_error(response.failure().message);
        return {response->status, Json::Parse(response->body)};
    }

    // The header that a game-server sign-in carries: the server's key, as the game's settings give it.
    static std::string GameServerAuthorization() {
        return "Authorization: Basic " + Platform::Base64::Encode(Platform::GameServerSettings::Load().key + ':');
    }
};

}  // namespace Testing
