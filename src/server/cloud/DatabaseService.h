#pragma once

#include "server/cloud/CloudTokens.h"
#include "server/cloud/JsonTree.h"
#include "server/http/HttpMessage.h"

namespace Server {

// The cloud copies: the Firebase Realtime Database's REST protocol under /db, with rules that confine each user
// to users/{their id}.
class DatabaseService {
public:
    DatabaseService(Database& database, const CloudTokens& tokens);

    // Nothing when the request is for another service.
    std::optional<HttpResponse> Handle(const HttpRequest& request);

private:
    Json Apply(const HttpRequest& request, const std::string& userId, JsonTree::Path path);
    JsonTree Load(const std::string& userId);
    void Save(const std::string& userId, const JsonTree& tree);

    Database& database;
    const CloudTokens& tokens;
};

}  // namespace Server
