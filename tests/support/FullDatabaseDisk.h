#pragma once

namespace Testing {

// While one lives, no SQLite file takes another byte, as on a full disk; reading goes on. Only files opened after
// the first of these began are watched, so a server that is running is started again to feel it.
class FullDatabaseDisk {
public:
    FullDatabaseDisk();
    FullDatabaseDisk(const FullDatabaseDisk&) = delete;
    ~FullDatabaseDisk();
};

}  // namespace Testing
