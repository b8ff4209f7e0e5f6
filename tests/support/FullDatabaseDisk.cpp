/*
 * Puts a layer between SQLite and the system's file access that can refuse writes on demand. The
 * first FullDatabaseDisk registers the layer, which then stays in place; after that only the
 * isFull flag changes.
 */
#include "support/FullDatabaseDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Testing {
namespace {

// Atomic because database threads may write while a test sets it.
std::atomic<bool> isFull = false;

// A file's own methods, but for writing.
struct WatchedMethods {
    sqlite3_io_methods methods;  // First, so that a file's pointer to them leads back here.
    const sqlite3_io_methods* real;
};

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    if (isFull) return SQLITE_FULL;
    return reinterpret_cast<const WatchedMethods*>(file->pMethods)->real->xWrite(file, data, bytes, offset);
}

// The system's own file layer, made the default with every file that it opens watched.
class WatchedDisk {
public:
    static WatchedDisk& instance() {
        static WatchedDisk disk;
        return disk;
    }

private:
    WatchedDisk() {
        layer.zName = "watched";
        layer.xOpen = Open;
        if (sqlite3_vfs_register(&layer, 1) != SQLITE_OK) throw std::runtime_error("SQLite took no file layer");
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        WatchedDisk& disk = instance();
        const int result = disk.real->xOpen(disk.real, name, file, flags, outFlags);
        // A file that failed to open may have no methods to replace.
        if (result == SQLITE_OK && file->pMethods) file->pMethods = &disk.Watch(file->pMethods);
        return result;
    }

    const sqlite3_io_methods& Watch(const sqlite3_io_methods* methods) {
        const std::lock_guard lock(mutex);
        // One copy serves all files that share a method table. Map nodes do not move, so the
        // pointers held by open files stay valid as others are added.
        WatchedMethods& copy = watched.try_emplace(methods, WatchedMethods{*methods, methods}).first->second;
        copy.methods.xWrite = Write;
        return copy.methods;
    }

    // Found before registration; afterwards the default would be this layer itself, and Open would
    // call itself.
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs layer = *real;
    std::mutex mutex;
    std::map<const sqlite3_io_methods*, WatchedMethods> watched;
};

}  // namespace

FullDatabaseDisk::FullDatabaseDisk() {
    WatchedDisk::instance();
    isFull = true;
}

FullDatabaseDisk::~FullDatabaseDisk() {
    isFull = false;
}

}  // namespace Testing
