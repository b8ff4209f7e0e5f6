/*
 * Turns reads and writes of user nodes into database requests and sorts out their answers. Writes
 * pass through Set or Update, and WatchWrite reports the result. Reads of data go through Fetch,
 * which treats a null node as an error, while CheckUserExists takes null as its "no". Failed
 * requests are also passed to the ConnectionWatch, so that an unreachable service counts as
 * offline.
 */
#include "services/cloud/FirebaseDatabaseManager.h"

namespace Golf::Services::GolfFirebase {

using FirebaseExtensions::Await;
using FirebaseExtensions::TextTo;
using Platform::CloudDatabase;

void FirebaseDatabaseManager::Set(const Path& userPath, const Json& value, std::function<void()> onWritten) {
    // Element 1 of the path is the user id, as in {USERS, id, field}, so a path given here needs
    // at least two elements.
    if (CanReach(userPath[1])) CloudDatabase::instance().Set(userPath, value, WatchWrite(std::move(onWritten)));
}

void FirebaseDatabaseManager::Update(const Path& userPath, const Json& children) {
    if (CanReach(userPath[1])) CloudDatabase::instance().Update(userPath, children, WatchWrite());
}

// Makes the callback for a write. A failure is announced through OnWriteFailed before the
// connection hears of it, since Notice may itself raise OnLost and set off further work.
Platform::Callback<Platform::Done> FirebaseDatabaseManager::WatchWrite(std::function<void()> onWritten) {
    return Platform::WhileAlive(&connection, [this, onWritten](const Platform::Result<Platform::Done>& result) {
        if (result) {
            if (onWritten) onWritten();
            return;
        }
        OnWriteFailed();
        connection.Notice(result.failure());
    });
}

void FirebaseDatabaseManager::CheckUserExists(const std::string& userId, std::function<void(bool)> onCheck,
                                              OnError onError) {
    // Being unable to ask goes to onError, so that the caller does not take an existing user for a
    // new one.
    if (!CanReach(userId)) return TextTo(onError)({});
    const auto judge = [onCheck](const Json& node) { onCheck(!node.IsNull()); };
    CloudDatabase::instance().Get({USERS, userId}, Await<Json>(connection, "Check User", judge, TextTo(onError)));
}

void FirebaseDatabaseManager::GetUserData(const std::string& userId, OnText onComplete, OnError onError) {
    // The same message is given for an empty id and for a missing connection.
    if (!CanReach(userId)) return TextTo(onError)({"UserID = null!"});
    Download({USERS, userId}, "Get User Data", onComplete, onError);
}

void FirebaseDatabaseManager::GetUserDataSnapshot(const std::string& userId, OnNode onSnapshot, OnError onError) {
    if (!CanReach(userId)) return TextTo(onError)({"UserID = null!"});
    Fetch({USERS, userId}, "Get User Data", "dataSnapshot is  null", std::move(onSnapshot), std::move(onError));
}

void FirebaseDatabaseManager::GetConfigData(OnText onComplete, OnError onError) {
    // The config node belongs to no user, so the connection is the one thing to check.
    if (connection.IsConnected()) Download({CONFIG}, "Get Config Data", onComplete, onError);
}

void FirebaseDatabaseManager::Download(const Path& path, std::string operation, OnText onComplete, OnError onError) {
    // Fetch has already turned null away, so the text handed on is that of a real node.
    const auto asText = [onComplete = std::move(onComplete)](const Json& node) {
        if (onComplete) onComplete(node.Dump());
    };
    Fetch(path, std::move(operation), "data is epmty or null", asText, std::move(onError));
}

void FirebaseDatabaseManager::Fetch(const Path& path, std::string operation, std::string emptyMessage, OnNode onNode,
                                    OnError onError) {
    // A null node comes from a request that succeeded: Await logs it as completed and the
    // connection is not blamed, yet the caller gets onError with emptyMessage.
    const auto deliver = [emptyMessage = std::move(emptyMessage), onNode = std::move(onNode),
                          onError](const Json& node) {
        if (node.IsNull()) return TextTo(onError)({emptyMessage});
        if (onNode) onNode(node);
    };
    CloudDatabase::instance().Get(path, Await<Json>(connection, std::move(operation), deliver, TextTo(onError)));
}

}  // namespace Golf::Services::GolfFirebase
