#pragma once

#include <cstdio>

#include "server/common/Json.h"
#include "server/http/HttpMessage.h"

namespace Server {

// A refusal as the sign-in and remote-settings services write it. With status 400 the message starts with a code.
inline HttpResponse CloudError(const std::string& message, int status = 400) {
    const Json detail = {
        {"message", message}, {"reason", status == 403 ? "forbidden" : "invalid"}, {"domain", "global"}};
    return {status, ToText({{"error", {{"code", status}, {"message", message}, {"errors", Json::array({detail})}}}})};
}

// A file that the operator gave the server and that it cannot serve: the client is told why, and so is the log.
inline HttpResponse OperatorFileError(const std::string& problem) {
    std::fprintf(stderr, "[Server] %s\n", problem.c_str());
    return CloudError(problem + '.', 500);
}

// Any key passes: it only names a project, and this server has just the one.
inline void RequireApiKey(const std::string& key) {
    if (key.empty()) throw CloudError("The request is missing a valid API key.", 403);
}

inline Json RequireJsonObject(const HttpRequest& request) {
    auto body = ParseJson(request.body);
    if (!body || !body->is_object()) throw CloudError("Invalid JSON payload received.");
    return std::move(*body);
}

}  // namespace Server
