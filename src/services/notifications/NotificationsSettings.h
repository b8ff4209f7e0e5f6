#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// The icons that a phone's package must carry for its notifications. The running game does not read them.
namespace Golf::Services::Internal {

enum class NotificationIconType { SmallIcon, LargeIcon };

struct DrawableResourceData {
    std::string Id;
    NotificationIconType Type = NotificationIconType::SmallIcon;
    std::string Asset;  // a sprite's name

    JSON_FIELDS(Id, Type, Asset)
};

struct NotificationsSettings {
    std::vector<DrawableResourceData> TrackedResourceAssets;

    JSON_FIELDS(TrackedResourceAssets)
};

}  // namespace Golf::Services::Internal
