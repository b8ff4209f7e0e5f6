#include "server/common/SlidingWindow.h"

namespace Server {

SlidingWindow::SlidingWindow(RateLimit limit, Clock clock) : limit(limit), clock(std::move(clock)) {
    lastSweep = this->clock();
}

bool SlidingWindow::Take(const std::string& key) {
    const auto now = clock();
    ForgetQuietKeys(now);
    auto& recent = Recent(key, now);
    if (std::ssize(recent) >= limit.count) return false;
    recent.push_back(now);
    return true;
}

void SlidingWindow::GiveBack(const std::string& key) {
    const auto found = times.find(key);
    if (found == times.end() || found->second.empty()) return;
    found->second.pop_back();
    if (found->second.empty()) times.erase(found);
}

std::deque<std::chrono::milliseconds>& SlidingWindow::Recent(const std::string& key, std::chrono::milliseconds now) {
    auto& recent = times[key];
    while (!recent.empty() && now - recent.front() >= limit.window) recent.pop_front();
    return recent;
}

void SlidingWindow::ForgetQuietKeys(std::chrono::milliseconds now) {
    if (now - lastSweep < limit.window) return;
    lastSweep = now;
    std::erase_if(times,
                  [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() >= limit.window; });
}

}  // namespace Server
