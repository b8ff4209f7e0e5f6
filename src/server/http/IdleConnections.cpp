/*
 * Keeps a list of close callbacks for each address, appended at the back, so that the front has
 * waited longest. Add returns a list iterator, which stays valid while other entries come and go,
 * and Remove takes it back.
 */
#include "server/http/IdleConnections.h"

namespace Server {

IdleConnections::Place IdleConnections::Add(const std::string& address, Close close) {
    auto& connections = byAddress[address];
    return connections.insert(connections.end(), std::move(close));
}

void IdleConnections::Remove(const std::string& address, Place place) {
    const auto found = byAddress.find(address);
    if (found == byAddress.end()) return;
    found->second.erase(place);
    if (found->second.empty()) byAddress.erase(found);
}

bool IdleConnections::CloseOneOfTheMost(const Quota& quota, std::int64_t fewest) {
    auto most = byAddress.end();
    std::int64_t mostHeld = fewest;
    for (auto it = byAddress.begin(); it != byAddress.end(); ++it) {
        const std::int64_t held = quota.HeldBy(it->first);
        if (held > mostHeld) {
            most = it;
            mostHeld = held;
        }
    }
    if (most == byAddress.end()) return false;
    Close close = std::move(most->second.front());
    most->second.pop_front();
    // The map is in order before the callback runs, so the callback may change it; no iterator is
    // used afterwards.
    if (most->second.empty()) byAddress.erase(most);
    close();
    return true;
}

}  // namespace Server
