#pragma once

#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "platform/net/Result.h"

namespace Platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;                   // http or https only; certificates are verified
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    std::size_t maxAnswerBytes = 2 * 1024 * 1024;

    static HttpRequest WithJson(std::string method, std::string url, const Engine::Json& body);
};

struct HttpResponse {
    int status = 0;
    std::string body;
    std::string etag;
};

// Requests run on a thread of their own, each with the time-out of the settings ("network": "timeoutSeconds").
namespace Http {

// Any answer is a success, whatever its status; a failure means that none came.
void Send(HttpRequest request, Callback<HttpResponse> onDone);

// The body of a text or a picture. A status other than 200 is a failure, and so is a body over the limit.
void Download(std::string url, std::size_t maxBytes, Callback<std::string> onDone);

// Reads a service's refusal from its JSON; throws JsonError for one that is not in the service's form.
using RefusalReader = Failure (*)(int status, const Engine::Json& body);

// For the services that speak JSON: the body of an answer with status 200, or else the refusal. Rubbish, and a
// server that is in trouble, count as unreachable.
Result<Engine::Json> ReadJson(const Result<HttpResponse>& response, RefusalReader readRefusal);
void SendForJson(HttpRequest request, RefusalReader readRefusal, Callback<Engine::Json> onDone);

}  // namespace Http
}  // namespace Platform
