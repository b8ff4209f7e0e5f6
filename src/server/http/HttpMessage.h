#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "server/common/Text.h"

namespace Server {

struct HttpRequest {
    std::string method;
    std::string path;  // Still percent-encoded, without the query.
    Form query;
    std::map<std::string, std::string> headers;  // Names in lower case.
    std::string body;
    std::string peer{};  // The client's address, such as "192.168.1.20": the key of its limits and of its turn.

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

// A service may also throw one, to refuse from deep inside a request.
struct HttpResponse {
    int status = 200;
    std::string body{};
    std::string contentType = "application/json; charset=utf-8";
    std::string etag{};
};

// What is left of a request once its slow part is done. It runs on the request thread again.
using Continuation = std::function<HttpResponse()>;

// The slow part of a request, such as a password hash, which runs off the request thread so that others are answered
// meanwhile. It may use only what it holds. Either part may throw as a service does.
using SlowWork = std::function<Continuation()>;

// An answer, or the slow work that leads to one.
using HttpReply = std::variant<HttpResponse, SlowWork>;

}  // namespace Server
