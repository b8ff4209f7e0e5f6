#include "services/cloud/FirebaseDatabaseManager.h"

namespace Golf::Services::GolfFirebase {

using FirebaseExtensions::Await;
using FirebaseExtensions::TextTo;
using Platform::CloudDatabase;

void FirebaseDatabaseManager::Set(const Path& userPath, const Json& value) {
    if (CanReach(userPath[1])) CloudDatabase::instance().Set(userPath, value, WatchWrite());
}

void FirebaseDatabaseManager::Update(const Path& userPath, const Json& children) {
    if (CanReach(userPath[1])) CloudDatabase::instance().Update(userPath, children, WatchWrite());
}

Platform::Callback<Platform::Done> FirebaseDatabaseManager::WatchWrite() {
    return Platform::WhileAlive(&connection, [this](const Platform::Result<Platform::Done>& result) {
        if (result) return;
        OnWriteFailed();
        connection.Notice(result.failure());
    });
}

void FirebaseDatabaseManager::CheckUserExists(const std::string& userId, std::function<void(bool)> onCheck,
                                              OnError onError) {
    if (!CanReach(userId)) return TextTo(onError)({});
    const auto judge = [onCheck](const Json& node) { onCheck(!node.IsNull()); };
    CloudDatabase::instance().Get({USERS, userId}, Await<Json>(connection, "Check User", judge, TextTo(onError)));
}

void FirebaseDatabaseManager::GetUserData(const std::string& userId, OnText onComplete, OnError onError) {
    if (!CanReach(userId)) return TextTo(onError)({"UserID = null!"});
    Download({USERS, userId}, "Get User Data", onComplete, onError);
}

void FirebaseDatabaseManager::GetUserDataSnapshot(const std::string& userId,
                                                  std::function<void(const Json&)> onSnapshot, OnError onError) {
    if (!CanReach(userId)) return TextTo(onError)({"UserID = null!"});
    const auto deliver = [onSnapshot, onError](const Json& node) {
        if (node.IsNull()) return TextTo(onError)({"dataSnapshot is  null"});
        if (onSnapshot) onSnapshot(node);
    };
    CloudDatabase::instance().Get({USERS, userId}, Await<Json>(connection, "Get User Data", deliver, TextTo(onError)));
}

void FirebaseDatabaseManager::GetConfigData(OnText onComplete, OnError onError) {
    if (connection.IsConnected()) Download({CONFIG}, "Get Config Data", onComplete, onError);
}

void FirebaseDatabaseManager::Download(const Path& path, std::string operation, OnText onComplete, OnError onError) {
    const auto deliver = [onComplete, onError](const Json& node) {
        if (node.IsNull()) return TextTo(onError)({"data is epmty or null"});
        if (onComplete) onComplete(node.Dump());
    };
    CloudDatabase::instance().Get(path, Await<Json>(connection, std::move(operation), deliver, TextTo(onError)));
}

}  // namespace Golf::Services::GolfFirebase
