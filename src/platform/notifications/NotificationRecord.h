/*
 * Holds notifications as plain data: the field lists make a record, and a posted notification with
 * the record nested in it, readable and writable as JSON, while the channel settings have no such
 * list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Platform {

struct NotificationRecord {
    static constexpr int NO_NUMBER = -1;

    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;  // Unix milliseconds
    // -1 stands for a record without a number, which keeps 0 distinct from "none given".
    int number = NO_NUMBER;     // for the badge on the game's icon

    JSON_FIELDS(title, text, smallIcon, largeIcon, fireTime, number)
};

struct PostedNotification {
    int id = 0;
    std::string channel;
    NotificationRecord record;

    JSON_FIELDS(id, channel, record)
};

struct NotificationChannelRecord {
    static constexpr int IMPORTANCE_NONE = 0;
    static constexpr int IMPORTANCE_LOW = 2;

    std::string id;
    std::string name;
    std::string description;
    int importance = IMPORTANCE_NONE;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
};

}  // namespace Platform
