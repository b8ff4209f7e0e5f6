#pragma once

#include "server/cloud/CloudTokens.h"
#include "server/cloud/JsonTree.h"
#include "server/common/SlidingWindow.h"
#include "server/http/HttpMessage.h"

namespace Server {

// The cloud copies: the Firebase Realtime Database's REST protocol under /db, with rules that confine each user
// to users/{their id}.
class DatabaseService {
public:
    // `writesPerAddress` holds each address to so many writes, timed by `intervalClock`.
    DatabaseService(Database& database, const CloudTokens& tokens, RateLimit writesPerAddress, Clock intervalClock);

    // Nothing when the request is for another service.
    std::optional<HttpResponse> Handle(const HttpRequest& request);

private:
    Json Apply(const HttpRequest& request, const std::string& userId, JsonTree::Path path);
    // Counts the write against its address's limit, or counts nothing and returns false when it would pass it.
    bool TakeWrite(const HttpRequest& request);
    JsonTree Load(const std::string& userId);
    void Save(const std::string& userId, const JsonTree& tree);

    Database& database;
    const CloudTokens& tokens;
    SlidingWindow writes;
};

}  // namespace Server
