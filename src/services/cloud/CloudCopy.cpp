/*
 * Mirrors the player record into the cloud database and decides, per change, whether a small write
 * is enough or the whole record must go. Whole uploads pass through WhenWholeWritten, which
 * remembers what was sent and sets isWholeWritten on confirmation. SendPart and SendSaveTime
 * depend on that flag and fall back to RequestUpload. Open must name the owner first, because
 * records of other users are ignored.
 */
#include "services/cloud/CloudCopy.h"

#include "foundation/progress/ProgressManager.h"

namespace Golf::Services::GolfFirebase {
namespace {

constexpr const char* SAVE_TIME = "LastTime";

Json WithoutSaveTime(Json record) {
    record.Erase(SAVE_TIME);
    return record;
}

}  // namespace

CloudCopy::CloudCopy(Component& host, FirebaseDatabaseManager& database) : host(host), database(database) {
    // After a failed write the copy's content is unknown, so the next part or save time leads to a
    // whole upload.
    database.OnWriteFailed.Add([this] {
        sent = nullptr;
        isWholeWritten = false;
    });
}

void CloudCopy::Close() {
    owner.clear();
    sent = nullptr;
    isWholeWritten = false;
}

void CloudCopy::Register(const Json& record) {
    database.RegisterNewUser(owner, record, WhenWholeWritten(record));
}

std::function<void()> CloudCopy::WhenWholeWritten(const Json& record) {
    sent = WithoutSaveTime(record);
    // The owner is captured by value: a confirmation that arrives after Close or a change of user
    // leaves the flag false.
    return [this, owner = owner] { isWholeWritten = owner == this->owner; };
}

void CloudCopy::SendPart(const DataPart& part) {
    if (!IsOpenFor(part.UserId) || part.FieldName.empty() || part.JsonData.empty()) return;
    if (!isWholeWritten) return RequestUpload();
    const Json value = Json::Parse(part.JsonData);
    if (part.SubFieldName.empty()) {
        if (!sent.IsNull()) sent.Set(part.FieldName, value);
        database.UpdateUserValue(part.UserId, part.FieldName, value);
    } else {
        RememberEntry(part.FieldName, std::stoul(part.SubFieldName), value);
        database.UpdateUserValueSubValue(part.UserId, part.FieldName, part.SubFieldName, value);
    }
}

void CloudCopy::RememberEntry(const std::string& list, std::size_t index, const Json& entry) {
    if (!sent[list].IsArray()) return;
    Json::Array entries = sent[list].AsArray();
    // An index past the end grows the list with nulls: with 3 entries and index 5 it becomes 6
    // long, and 3 and 4 are null.
    if (index >= entries.size()) entries.resize(index + 1);
    entries[index] = entry;
    sent.Set(list, std::move(entries));
}

void CloudCopy::SendSaveTime(std::int64_t ticks) {
    const PlayerData& record = ProgressManager::playerData();
    if (!IsOpenFor(record.UserId)) return;
    if (isWholeWritten && sent == WithoutSaveTime(ToJson(record))) {
        database.UpdateUserValue(record.UserId, SAVE_TIME, ticks);
    } else {
        RequestUpload();
    }
}

void CloudCopy::RequestUpload() {
    isUploadDue = true;
    if (!uploads.IsRunning()) uploads = host.StartCoroutine(UploadWhileDue());
}

Routine CloudCopy::UploadWhileDue() {
    while (isUploadDue) {
        co_await NextFrame();
        // Cleared before uploading, so requests made during the pause set it again and share one
        // further upload.
        isUploadDue = false;
        const PlayerData& record = ProgressManager::playerData();
        if (!IsOpenFor(record.UserId)) continue;
        const Json whole = ToJson(record);
        database.UpdateUserData(record.UserId, whole, WhenWholeWritten(whole));
        co_await Seconds(UPLOAD_PAUSE);
    }
}

}  // namespace Golf::Services::GolfFirebase
