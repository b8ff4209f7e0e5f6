/*
 * Keeps notifications in two lists, the schedule of those to come and the tray of those on show.
 * Update takes at most one due entry per call out of the schedule, shows it if its channel allows
 * and raises OnDelivered. A tap or desktop click removes a shown one and keeps a copy for
 * TakeTapped. Changes to the schedule are written to its file at once; the tray lives in memory
 * only.
 */
#include "platform/notifications/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "platform/notifications/NotifySend.h"

namespace Platform {

using namespace Engine;

namespace {

std::filesystem::path ScheduleFile() {
    return Files::dataFolder() / "notification-schedule.json";
}

bool Erase(std::vector<PostedNotification>& list, std::optional<int> id) {
    // No id matches every entry. The answer tells whether any was removed, so that Cancel writes
    // the file only after a change.
    return std::erase_if(list, [id](const PostedNotification& posted) { return !id || posted.id == *id; }) > 0;
}

}  // namespace

NotificationCenter& NotificationCenter::instance() {
    auto& center = PerRun<Handle<NotificationCenter>>();
    if (!center) center = GameObject::Create("[Notification Center]").AddComponent<NotificationCenter>();
    return *center;
}

void NotificationCenter::Awake() {
    DontDestroyOnLoad(gameObject());
    if (!Clock::IsSimulated()) desktop = std::make_unique<NotifySend>();
    try {
        // A missing file counts as an empty list.
        FromJson(Json::Parse(Files::Read(ScheduleFile()).value_or("[]")), schedule);
    } catch (const JsonError& error) {
        Log::Warning("The notification schedule is damaged and starts empty: {}", error.what());
    }
}

void NotificationCenter::RegisterChannel(NotificationChannelRecord channel) {
    channels[channel.id] = channel;
}

int NotificationCenter::Schedule(std::optional<int> id, std::string channel, NotificationRecord record) {
    // Finds the lowest number not in the schedule: with 1, 2 and 4 taken it is 3. A given id skips
    // the loop.
    for (int free = 1; !id; ++free) {
        if (std::ranges::count(schedule, free, &PostedNotification::id) == 0) id = free;
    }
    Erase(schedule, id);
    schedule.push_back({*id, std::move(channel), std::move(record)});
    Store();
    return *id;
}

void NotificationCenter::Cancel(std::optional<int> id) {
    if (Erase(schedule, id)) Store();
}

void NotificationCenter::Dismiss(std::optional<int> id) {
    Erase(tray, id);
    if (desktop) desktop->Withdraw(id);
}

void NotificationCenter::Tap(int id) {
    const auto shown = std::ranges::find(tray, id, &PostedNotification::id);
    // Copied before Dismiss erases the entry; an unknown id leaves the earlier tap as it was.
    if (shown != tray.end()) tapped = *shown;
    Dismiss(id);
}

bool NotificationCenter::Click(int id) {
    if (std::ranges::count(tray, id, &PostedNotification::id) == 0) return false;
    Tap(id);
    if (bringToFront) bringToFront();
    return true;
}

void NotificationCenter::Update() {
    if (desktop) {
        for (const int id : desktop->TakeClicks()) Click(id);
    }
    // The first due entry in list order, not the one due longest; others that are due follow in
    // later updates.
    const auto due = std::ranges::find_if(
        schedule, [](const PostedNotification& posted) { return posted.record.fireTime <= Clock::UnixMilliseconds(); });
    if (due == schedule.end()) return;
    // A copy, because Cancel erases the entry that due points to.
    const PostedNotification notification = *due;
    // Removed before the handlers run, so one that schedules the same id again keeps its new
    // entry.
    Cancel(notification.id);
    Show(notification);
    OnDelivered(notification);
}

void NotificationCenter::Show(const PostedNotification& notification) {
    // An unknown channel gets a default record here, whose importance then applies.
    const int importance = channels[notification.channel].importance;
    if (importance == NotificationChannelRecord::IMPORTANCE_NONE) return;
    // An id stands in the tray only once; the newer notification replaces the older.
    Dismiss(notification.id);
    tray.push_back(notification);
    if (desktop)
        desktop->Show(notification.id, notification.record, importance <= NotificationChannelRecord::IMPORTANCE_LOW);
}

void NotificationCenter::Store() const {
    Files::Write(ScheduleFile(), ToJson(schedule).Dump());
}

}  // namespace Platform
