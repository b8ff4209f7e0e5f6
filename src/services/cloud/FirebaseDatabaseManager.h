#pragma once

#include <functional>
#include <string>

#include "platform/cloud/CloudDatabase.h"
#include "services/cloud/FirebaseExtensions.h"

namespace Golf::Services::GolfFirebase {

// Reads and writes the nodes of one user, below users/<id>. Offline or without a user id a write is dropped and a
// read fails. Ids and fields are single keys: one with a path character in it reaches no node at all.
class FirebaseDatabaseManager final {
public:
    using OnText = std::function<void(const std::string&)>;
    using OnNode = std::function<void(const Json&)>;

    static constexpr const char* USERS = "users";
    static constexpr const char* CONFIG = "config";

    explicit FirebaseDatabaseManager(ConnectionWatch& connection) : connection(connection) {}

    // A write that was sent did not arrive.
    Event<> OnWriteFailed;

    // Each replaces its node. `onWritten` runs once the server has the whole record.
    void RegisterNewUser(const std::string& userId, const Json& record, std::function<void()> onWritten = {}) {
        UpdateUserData(userId, record, std::move(onWritten));
    }
    void UpdateUserData(const std::string& userId, const Json& record, std::function<void()> onWritten = {}) {
        Set({USERS, userId}, record, std::move(onWritten));
    }
    void UpdateUserValue(const std::string& userId, const std::string& field, const Json& value) {
        Set({USERS, userId, field}, value);
    }
    void UpdateUserValueSubValue(const std::string& userId, const std::string& field, const std::string& subfield,
                                 const Json& value) {
        Set({USERS, userId, field, subfield}, value);
    }

    // These replace the named children and leave the others.
    void UpdateUserMultiplyValues(const std::string& userId, const Json& children) {
        Update({USERS, userId}, children);
    }
    void UpdatePartUserDataValue(const std::string& userId, const std::string& field, const Json& children) {
        Update({USERS, userId, field}, children);
    }

    // A check that could not be made is an error, never a "no".
    void CheckUserExists(const std::string& userId, std::function<void(bool)> onCheck, OnError onError);
    // An empty node is an error.
    void GetUserData(const std::string& userId, OnText onComplete, OnError onError);
    // The same for a caller that reads the node itself; a missing node is an error here too.
    void GetUserDataSnapshot(const std::string& userId, OnNode onSnapshot, OnError onError);
    void GetConfigData(OnText onComplete, OnError onError);

private:
    using Path = Platform::CloudDatabase::Path;

    bool CanReach(const std::string& userId) { return !userId.empty() && connection.IsConnected(); }
    void Set(const Path& userPath, const Json& value, std::function<void()> onWritten = {});
    void Update(const Path& userPath, const Json& children);
    Platform::Callback<Platform::Done> WatchWrite(std::function<void()> onWritten = {});
    // Reads the node as text.
    void Download(const Path& path, std::string operation, OnText onComplete, OnError onError);
    // An empty node fails with `emptyMessage`.
    void Fetch(const Path& path, std::string operation, std::string emptyMessage, OnNode onNode, OnError onError);

    ConnectionWatch& connection;
};

}  // namespace Golf::Services::GolfFirebase
