#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/progress/DataPart.h"
#include "services/cloud/FirebaseDatabaseManager.h"

namespace Golf::Services::GolfFirebase {

// Keeps the cloud's copy of the player record up to date: each part at once, the whole record now and then.
//
// At the next sign-in a copy with the record's save time overwrites the record. So the save time is sent on its own
// only while the copy is known to match the record; otherwise it travels with the next whole upload. Parts go out
// on their own only once the server has confirmed a whole record: before, they would make a fragment of a node.
class CloudCopy final {
public:
    static constexpr float UPLOAD_PAUSE = 5;  // seconds after each whole upload

    // The uploads run on `host`.
    CloudCopy(Component& host, FirebaseDatabaseManager& database);

    // Nothing is written while it is closed: the user's copy must have been merged, or found absent, first.
    void Open(std::string userId) { owner = std::move(userId); }
    void Close();

    void Register(const Json& record);
    void SendPart(const DataPart& part);
    void SendSaveTime(std::int64_t ticks);
    // One frame from now, or when the pause after the last upload ends.
    void RequestUpload();

private:
    bool IsOpenFor(const std::string& userId) const { return !owner.empty() && owner == userId; }
    Routine UploadWhileDue();
    void RememberEntry(const std::string& list, std::size_t index, const Json& entry);
    // Remembers what the upload of `record` gives the copy, and answers its confirmation.
    std::function<void()> WhenWholeWritten(const Json& record);

    Component& host;
    FirebaseDatabaseManager& database;
    std::string owner;
    Json sent;                    // what the copy holds, less the save time; null when that is not known
    bool isWholeWritten = false;  // the server confirmed a whole record since the copy was opened
    bool isUploadDue = false;
    RoutineHandle uploads;
};

}  // namespace Golf::Services::GolfFirebase
