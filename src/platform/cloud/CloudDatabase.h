#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/storage/Json.h"
#include "platform/net/Result.h"

namespace Platform {

// The client of the cloud database (Firebase Realtime Database, over REST), acting for CloudAuth's current user.
// Requests go one at a time, in order, so that no write overtakes another; when the service is unreachable, all that
// are waiting fail with the first.
//
// What is read is not quite what was written: empty lists and objects are gone, member order is lost, a list may come
// back with null gaps or as an object keyed by index, and an integer beyond 2^53 as the nearest double.
class CloudDatabase : public Engine::Tracked {
public:
    // One key for each level. A key that is empty or holds any of . $ # [ ] / or a control character fails the request
    // with the code "INVALID_KEY", so no id can lead to another node.
    using Path = std::vector<std::string>;

    static CloudDatabase& instance();

    // Null only when the service said that nothing is there.
    void Get(const Path& path, Callback<Engine::Json> onDone);
    // Replaces the node.
    void Set(const Path& path, const Engine::Json& value, Callback<Done> onDone = {});
    // Replaces the named children and leaves the others.
    void Update(const Path& path, const Engine::Json& children, Callback<Done> onDone = {});

private:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        Callback<Engine::Json> onDone;
    };

    void Enqueue(std::string method, const Path& path, std::string body, Callback<Engine::Json> onDone);
    void SendFirst(bool isRetry);
    void FinishFirst(const Result<Engine::Json>& answer);

    std::deque<Request> queue;  // the first is under way
};

}  // namespace Platform
