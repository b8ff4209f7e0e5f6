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
    // Each address is held to so many reads and writes, each weighed by its size and timed by `intervalClock`.
    DatabaseService(Database& database, const CloudTokens& tokens, RateLimit readsPerAddress,
                    RateLimit writesPerAddress, const Clock& intervalClock);

    // Nothing when the request is for another service.
    std::optional<HttpResponse> Handle(const HttpRequest& request);

private:
    Json Apply(const HttpRequest& request, const std::string& userId, JsonTree::Path path);
    // Counts so many against the address's limit, or counts nothing and returns false when they would pass it.
    static bool TakeCounts(SlidingWindow& window, const std::string& peer, std::size_t counts);
    JsonTree Load(const std::string& userId);
    void Save(const std::string& userId, const JsonTree& tree);

    Database& database;
    const CloudTokens& tokens;
    SlidingWindow reads;
    SlidingWindow writes;
};

}  // namespace Server
