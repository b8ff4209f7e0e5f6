// The running matches on their own, without sockets to carry them.
#include <gtest/gtest.h>

#include <chrono>

#include "server/game/Matches.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

struct SilentSocket final : Server::Socket {
    void Send(std::string) override {}
    void Ping() override {}
    void Close() override {}
};

// A hoard of sockets, each at its limit of matches, closing together: each close touches only its own matches, so the
// socket thread is soon back for everyone else. Scanning every match on each close took seconds here.
TEST(MatchesTest, SocketsThatCloseLeaveOnlyTheirOwnMatches) {
    constexpr int SOCKETS = 20000;
    constexpr int EACH = 4;
    // Far more than the closes take; the scan of every match took several times as long.
    constexpr auto MOST_TIME = 3s;
    SilentSocket socket;
    const Server::Peer stayer{socket, {{"session_id", "stays"}}};
    const std::vector<Server::Peer> peers(SOCKETS, Server::Peer{socket, {}});
    Server::Matches matches;
    for (int p = 0; p < SOCKETS; ++p) {
        for (int m = 0; m < EACH; ++m) matches.Join(std::to_string(p) + '.' + std::to_string(m), peers[p]);
    }
    matches.Join("shared", peers[0]);
    matches.Join("shared", stayer);

    const auto start = std::chrono::steady_clock::now();
    for (const Server::Peer& peer : peers) matches.LeaveAll(peer);
    EXPECT_LT(std::chrono::steady_clock::now() - start, MOST_TIME);

    EXPECT_EQ(matches.CountJoined(peers[0]), 0u);
    EXPECT_TRUE(matches.MembersOf("0.0").empty());
    EXPECT_EQ(matches.MembersOf("shared"), Server::Matches::Members{&stayer});
    EXPECT_EQ(matches.CountJoined(stayer), 1u);
    matches.LeaveAll(stayer);
    EXPECT_TRUE(matches.MembersOf("shared").empty());
}

}  // namespace
}  // namespace Testing
