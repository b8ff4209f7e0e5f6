#pragma once

#include <map>
#include <string>

#include "server/common/Text.h"

namespace Server {

struct HttpRequest {
    std::string method;
    std::string path;  // Still percent-encoded, without the query.
    Form query;
    std::map<std::string, std::string> headers;  // Names in lower case.
    std::string body;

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

}  // namespace Server
