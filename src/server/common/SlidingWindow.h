#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "server/ServerOptions.h"

namespace Server {

// Remembers when each key (an address, an e-mail) last did something, to refuse one that does too much. For one
// thread at a time.
class SlidingWindow {
public:
    // `clock` should not jump: a wall clock set back would hold a key for as long.
    SlidingWindow(RateLimit limit, Clock clock);

    // Counts one more for the key and returns true; or returns false, and counts nothing, when the key is at its limit.
    bool Take(const std::string& key);

    // Forgets the key's latest count, for an attempt that should not count after all.
    void GiveBack(const std::string& key);

private:
    // The key's times within the window, the oldest first.
    std::deque<std::chrono::milliseconds>& Recent(const std::string& key, std::chrono::milliseconds now);

    // Drops the keys that have been quiet for a window, so that many keys used once do not pile up.
    void ForgetQuietKeys(std::chrono::milliseconds now);

    RateLimit limit;
    Clock clock;
    std::unordered_map<std::string, std::deque<std::chrono::milliseconds>> times;
    std::chrono::milliseconds lastSweep{0};
};

}  // namespace Server
