#pragma once

#include <filesystem>

#include "services/notifications/INotifyPlatform.h"

namespace Golf::Services::Internal {

// The queue file, little-endian: a version byte (0), a 32-bit count, and for each notification
//
//     id         a flag byte, then 32 bits when it is set
//     texts      title, body, subtitle and group, each a length in 7-bit groups and UTF-8
//     badge      like the id
//     delivery   64 bits: 100 ns ticks since 0001-01-01 on the local calendar
class Serializer {
public:
    explicit Serializer(std::filesystem::path filename) : filename(std::move(filename)) {}

    // A failure is logged and leaves the old file.
    void Serialize(const Notifications& notifications) const;
    // None without a file. A damaged file is logged and read as empty.
    std::optional<Notifications> Deserialize(const INotifyPlatform& platform) const;

private:
    std::filesystem::path filename;
};

}  // namespace Golf::Services::Internal
