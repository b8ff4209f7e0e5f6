#pragma once

#include <list>

#include "server/game/MatchQuery.h"

namespace Server {

struct Peer;

struct Ticket {
    std::string id;
    const Peer* owner;
    MatchQuery query;
    TicketProperties properties;
    std::size_t minCount;
    std::size_t maxCount;
    bool hasSearched = false;
};

// The pool of tickets. As on a real server a ticket searches once, on the first tick after it was added, and its
// test is one-way: the queries of the tickets that it picks are not consulted. After that it can only be picked.
class Matchmaker {
public:
    // False when the owner already has as many tickets as one socket may.
    bool Add(Ticket ticket);

    // False when the owner has no such ticket.
    bool Remove(const Peer& owner, const std::string& ticketId);
    void RemoveAll(const Peer& owner);

    // The groups that matched; their tickets are used up.
    std::vector<std::vector<Ticket>> Tick();

private:
    using Pool = std::list<Ticket>;

    // The searcher and the oldest tickets that suit it, as many as it wants.
    std::vector<Pool::iterator> Search(Pool::iterator searcher);

    Pool pool;  // Oldest first.
};

}  // namespace Server
