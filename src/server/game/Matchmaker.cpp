#include "server/game/Matchmaker.h"

#include <algorithm>

namespace Server {

constexpr int MAX_TICKETS_PER_SOCKET = 3;

bool Matchmaker::Add(Ticket ticket) {
    if (std::ranges::count(pool, ticket.owner, &Ticket::owner) >= MAX_TICKETS_PER_SOCKET) return false;
    pool.push_back(std::move(ticket));
    return true;
}

bool Matchmaker::Remove(const Peer& owner, const std::string& ticketId) {
    return pool.remove_if([&](const Ticket& ticket) { return ticket.owner == &owner && ticket.id == ticketId; }) > 0;
}

void Matchmaker::RemoveAll(const Peer& owner) {
    pool.remove_if([&](const Ticket& ticket) { return ticket.owner == &owner; });
}

std::vector<std::vector<Ticket>> Matchmaker::Tick() {
    std::vector<std::vector<Ticket>> groups;
    const auto nextSearcher = [this] { return std::ranges::find(pool, false, &Ticket::hasSearched); };
    for (auto searcher = nextSearcher(); searcher != pool.end(); searcher = nextSearcher()) {
        searcher->hasSearched = true;
        const auto found = Search(searcher);
        if (found.size() < searcher->minCount) continue;

        auto& group = groups.emplace_back();
        for (const auto ticket : found) {
            group.push_back(std::move(*ticket));
            pool.erase(ticket);
        }
    }
    return groups;
}

std::vector<Matchmaker::Pool::iterator> Matchmaker::Search(Pool::iterator searcher) {
    std::vector<Pool::iterator> found{searcher};
    for (auto other = pool.begin(); other != pool.end() && found.size() < searcher->maxCount; ++other) {
        const bool hasSameCounts = other->minCount == searcher->minCount && other->maxCount == searcher->maxCount;
        const bool isNewSocket = std::ranges::none_of(found, [&](auto taken) { return taken->owner == other->owner; });
        if (hasSameCounts && isNewSocket && searcher->query.Accepts(other->properties)) found.push_back(other);
    }
    return found;
}

}  // namespace Server
