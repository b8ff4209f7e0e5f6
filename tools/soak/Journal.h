#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Soak {

// What has happened in a run: the last moves among the game's log lines, which it takes over, and every place seen.
class Journal {
public:
    // With `echoes`, every line also goes to standard error.
    explicit Journal(bool echoes);
    Journal(const Journal&) = delete;
    ~Journal();

    void Note(std::string_view line);
    void Visit(const std::string& place) { ++visits[place]; }

    // The first exception that no game code handled.
    std::optional<std::string> fault() const;
    std::string LastLines() const;
    int VisitsTo(const std::string& place) const;
    const std::map<std::string, int>& places() const { return visits; }

private:
    const bool echoes;
    mutable std::mutex mutex;  // the game logs from its network threads too
    std::deque<std::string> lines;
    std::optional<std::string> firstFault;
    std::map<std::string, int> visits;
};

}  // namespace Soak
