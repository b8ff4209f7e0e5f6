/*
 * Hands requests to the run's HttpWorker and builds two readings on top of Send. Download passes
 * on the body of a 200 answer, while SendForJson parses the body and lets the service's own reader
 * explain a refusal. A malformed address or a missing network fails before the worker is involved.
 */
#include "platform/net/Http.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "platform/net/Callbacks.h"
#include "platform/net/HttpWorker.h"
#include "platform/net/Lockstep.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"

namespace Platform {

using Engine::Json;

HttpRequest HttpRequest::WithJson(std::string method, std::string url, const Json& body) {
    return {std::move(method), std::move(url), {"Content-Type: application/json"}, body.Dump()};
}

namespace Http {
namespace {

constexpr int OK = 200;
constexpr int FIRST_SERVER_ERROR = 500;

Failure UnexpectedStatus(int status) {
    return {fmt::format("The server answered with status {}", status), std::to_string(status), true};
}

}  // namespace

void Send(HttpRequest request, Callback<HttpResponse> onDone) {
    // The worker's transfer dereferences the parsed address without checking it, so a malformed
    // one must not get past here.
    if (!Url::Parse(request.url)) return FailLater(std::move(onDone), Unreachable("Not an http or https address"));
    if (!Reachability::IsReachable()) return FailLater(std::move(onDone), Unreachable(Reachability::NO_NETWORK));
    Engine::PerRun<HttpWorker>().Start(std::move(request), std::move(onDone));
    // Has to follow Start, which registers the work to wait for. It blocks only while lockstep is
    // enabled.
    Lockstep::Settle();
}

void Download(std::string url, std::size_t maxBytes, Callback<std::string> onDone) {
    Send({.url = std::move(url), .maxAnswerBytes = maxBytes}, [onDone](const Result<HttpResponse>& response) {
        if (!response) return onDone(response.failure());
        if (response->status != OK) return onDone(UnexpectedStatus(response->status));
        onDone(response->body);
    });
}

Result<Json> ReadJson(const Result<HttpResponse>& response, RefusalReader readRefusal) {
    if (!response) return response.failure();
    try {
        Json body = Json::Parse(response->body);
        if (response->status == OK) return body;
        Failure refusal = readRefusal(response->status, body);
        // Overrides whatever the reader set: a 503 counts as unreachable, a 404 does not.
        refusal.isUnreachable = response->status >= FIRST_SERVER_ERROR;
        return refusal;
    } catch (const Engine::JsonError&) {
        // Reached when the body is not JSON or the reader rejects its form. A 502 with an HTML
        // page is reported by its status; a 200 with the same page is an unreadable answer.
        return response->status == OK ? UnreadableAnswer() : UnexpectedStatus(response->status);
    }
}

void SendForJson(HttpRequest request, RefusalReader readRefusal, Callback<Json> onDone) {
    Send(std::move(request), [readRefusal, onDone = std::move(onDone)](const Result<HttpResponse>& response) {
        onDone(ReadJson(response, readRefusal));
    });
}

}  // namespace Http
}  // namespace Platform
