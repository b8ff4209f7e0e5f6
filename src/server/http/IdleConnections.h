#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "server/http/Quota.h"

namespace Server {

// The connections that wait for a request's head, by address and oldest first. When every connection is taken, a
// newcomer still within its address's cap takes the place of one of these, so that a hoard spread over many addresses
// never shuts a player out. On the socket thread only.
class IdleConnections {
public:
    using Close = std::function<void()>;
    using Place = std::list<Close>::iterator;

    Place Add(const std::string& address, Close close);
    void Remove(const std::string& address, Place place);

    // Closes the oldest idle connection of the address that holds the most connections in `quota`, if that is more
    // than `fewest`; false when there is none.
    bool CloseOneOfTheMost(const Quota& quota, std::int64_t fewest);

private:
    std::unordered_map<std::string, std::list<Close>> byAddress;  // Only addresses with an idle connection.
};

}  // namespace Server
