#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

// The social network, played by a local identity. Answers come on the main thread, never inside the call.
namespace Platform::SocialNetwork {

struct AccessToken {
    std::string userId;
    std::string text;  // a secret
};

struct Response {
    std::string error;
    bool isCancelled = false;
    std::string rawText;  // that of a log-in holds the access token
    Engine::Json values;  // of a graph request
};
using OnResponse = std::function<void(const Response&)>;

void Init(std::function<void()> onDone);
bool IsInitialized();

// None while nobody is logged in. A log-in lasts from run to run.
std::optional<AccessToken> CurrentToken();
void LogIn(const std::vector<std::string>& readPermissions, OnResponse onDone);
void LogOut();

// A local identity can answer "me?fields=name" and nothing else.
void GraphGet(const std::string& query, OnResponse onDone);

}  // namespace Platform::SocialNetwork
