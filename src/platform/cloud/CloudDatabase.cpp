/*
 * Sends database requests one at a time from a queue. Enqueue checks the path and starts SendFirst
 * if nothing was waiting; SendFirst gets an id token and sends the front request, and FinishFirst
 * removes it, starts the next and runs the callbacks. A request stays at the front until it is
 * finished, so a queue that is not empty means that one is under way.
 */
#include "platform/cloud/CloudDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/net/Callbacks.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr std::string_view NOT_AUTHORISED_CODE = "401";

// A slash inside a key would add a level: "a/b" would lead to the child b of a. The characters are
// taken as unsigned because iscntrl is undefined for negative values, which bytes of UTF-8 text
// can have.
bool IsSafeKey(const std::string& key) {
    const auto isForbidden = [](unsigned char c) { return std::iscntrl(c) || std::strchr(".$#[]/", c); };
    return !key.empty() && std::ranges::none_of(key, isForbidden);
}

Failure InvalidKey() {
    return {"A key is empty or holds a forbidden character", "INVALID_KEY"};
}

// The status as text becomes the code, which is what SendFirst compares to spot a 401.
Failure ReadRefusal(int status, const Json& body) {
    return {body["error"].AsString(), std::to_string(status)};
}

// FinishFirst calls every request's callback, so a write without one gets a callback that does
// nothing.
Callback<Json> AfterWrite(Callback<Done> onDone) {
    return onDone ? IgnoringValue(std::move(onDone)) : [](const Result<Json>&) {};
}

}  // namespace

CloudDatabase& CloudDatabase::instance() {
    return PerRun<CloudDatabase>();
}

void CloudDatabase::Get(const Path& path, Callback<Json> onDone) {
    Enqueue("GET", path, "", std::move(onDone));
}

void CloudDatabase::Set(const Path& path, const Json& value, Callback<Done> onDone) {
    Enqueue("PUT", path, value.Dump(), AfterWrite(std::move(onDone)));
}

void CloudDatabase::Update(const Path& path, const Json& children, Callback<Done> onDone) {
    // The service would read a child's name as a path.
    for (const auto& [key, child] : children.AsObject()) {
        // Checked before anything is queued: one bad name fails the whole update, and none of its
        // children are sent.
        if (!IsSafeKey(key)) return FailLater(AfterWrite(std::move(onDone)), InvalidKey());
    }
    Enqueue("PATCH", path, children.Dump(), AfterWrite(std::move(onDone)));
}

void CloudDatabase::Enqueue(std::string method, const Path& path, std::string body, Callback<Json> onDone) {
    // An empty path is refused too, so no request can address the root of the database.
    if (path.empty() || !std::ranges::all_of(path, IsSafeKey)) return FailLater(std::move(onDone), InvalidKey());

    std::string escapedPath;
    for (const std::string& key : path) escapedPath += '/' + UrlEscape(key);
    queue.push_back({std::move(method), std::move(escapedPath), std::move(body), std::move(onDone)});
    // Size 1 means that nothing was under way. Otherwise FinishFirst gets to this request in its
    // turn.
    if (queue.size() == 1) SendFirst(false);
}

void CloudDatabase::SendFirst(bool isRetry) {
    const auto onAnswer = WhileAlive(this, [this, isRetry](const Result<Json>& answer) {
        // The token may have gone stale, so the same front request is sent once more with a forced
        // refresh. A second 401 goes to the caller.
        if (!answer && answer.failure().code == NOT_AUTHORISED_CODE && !isRetry) return SendFirst(true);
        FinishFirst(answer);
    });
    const auto send = [this, onAnswer](const Result<std::string>& idToken) {
        if (!idToken) return FinishFirst(idToken.failure());
        const Request& request = queue.front();
        // The token is fetched at sending time, so a request that waited goes out as the user who
        // is current then.
        const std::string url = CloudSettings::Load().databaseUrl + request.path + ".json?auth=" + UrlEscape(*idToken);
        Http::SendForJson({request.method, url, {"Content-Type: application/json"}, request.body}, ReadRefusal,
                          onAnswer);
    };
    CloudAuth::instance().GetIdToken(/*mustRefresh=*/isRetry, WhileAlive(this, send));
}

void CloudDatabase::FinishFirst(const Result<Json>& answer) {
    // With three requests queued and the service unreachable, all three finish with this failure;
    // after any other answer only the first does.
    const auto end = !answer && answer.failure().isUnreachable ? queue.end() : queue.begin() + 1;
    const std::vector<Request> finished(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
    queue.erase(queue.begin(), end);
    // This must come before the callbacks. One of them may queue a request into an empty queue,
    // which Enqueue then starts itself; starting the front after them would send that request
    // twice.
    if (!queue.empty()) SendFirst(false);
    for (const Request& request : finished) Log::Guarded([&] { request.onDone(answer); });
}

}  // namespace Platform
