// The built minigolf-server on loopback, held by clients that keep its connections and its memory: it refuses what
// comes past their limits at once, and the honest player beside them is answered as in the quiet.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/net/Base64.h"
#include "support/Program.h"
#include "support/RawExchange.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Steady = std::chrono::steady_clock;
using Connections = std::vector<std::unique_ptr<RawConnection>>;

constexpr const char* KEY = "hoard-test-key";
// Low enough that a hoard from one address would take every descriptor of a server without limits.
constexpr rlim_t SERVER_DESCRIPTORS = 600;
constexpr int HOARD = 700;
// The server's defaults, and the descriptors that it keeps for itself.
constexpr int CONNECTIONS_PER_ADDRESS = 256;
constexpr int RESERVED_DESCRIPTORS = 100;
constexpr int CONNECTIONS = SERVER_DESCRIPTORS - RESERVED_DESCRIPTORS;
constexpr int KEPT_FOR_FEW = CONNECTIONS / 10;  // for addresses that hold fewer than a few
constexpr int FEW = 8;
constexpr auto HEAD_TIME = 5s;
constexpr double REQUEST_MEGABYTES = 64;
constexpr int BODY_BYTES = 1024 * 1024;
// Under this, an honest answer's time tells of the machine's other work more than of the server's.
#ifdef __SANITIZE_ADDRESS__
// The address checker runs the server several times slower, and keeps the blocks it frees for a while.
constexpr Milliseconds BUSY_MACHINE_FLOOR{6000};
constexpr const char* CHECKER_OPTIONS = "quarantine_size_mb=8";
#else
constexpr Milliseconds BUSY_MACHINE_FLOOR{2000};
constexpr const char* CHECKER_OPTIONS = "";
#endif
constexpr int SIGN_INS = 5;

class HoardTest : public testing::Test {
protected:
    HoardTest() {
        // The server's own limit is lowered, and the test's given back at once.
        rlimit own{};
        getrlimit(RLIMIT_NOFILE, &own);
        rlimit lowered = own;
        lowered.rlim_cur = SERVER_DESCRIPTORS;
        setrlimit(RLIMIT_NOFILE, &lowered);
        // What the server frees is what these tests weigh, so the checker may not hold it back.
        const char* checker = std::getenv("ASAN_OPTIONS");
        const std::string ownChecker = checker ? checker : "";
        if (*CHECKER_OPTIONS) setenv("ASAN_OPTIONS", (ownChecker + ":" + CHECKER_OPTIONS).c_str(), 1);
        server.emplace("minigolf-server",
                       std::vector<std::string>{"--listen", "127.0.0.1:0", "--data-dir", folder.path(), "--key", KEY},
                       folder / "log");
        setrlimit(RLIMIT_NOFILE, &own);
        if (*CHECKER_OPTIONS) checker ? setenv("ASAN_OPTIONS", ownChecker.c_str(), 1) : unsetenv("ASAN_OPTIONS");
        const std::string greeting = server->ReadLine();
        url = greeting.substr(greeting.rfind(' ') + 1);
    }

    // The middle of several custom sign-ins to the game server from 127.0.0.1, one after the other.
    Milliseconds SignInTime() const {
        std::vector<Milliseconds> times;
        for (int i = 0; i < SIGN_INS; ++i) {
            RawExchange signIn(url, "POST", "/v2/account/authenticate/custom", R"({"id":"a-player"})",
                               {"Authorization: Basic " + Platform::Base64::Encode(std::string(KEY) + ':')});
            EXPECT_EQ(signIn.Wait().status, 200);
            times.push_back(signIn.elapsed());
        }
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    double ResidentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(server->id()) + "/status");
        double kilobytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmRSS:") status >> kilobytes;
        }
        return kilobytes / 1024;
    }

    // Once the server has taken in what the system still holds for it.
    double SettledMegabytes() const {
        constexpr double STEADY_MEGABYTES = 1;
        double last = ResidentMegabytes();
        for (const auto deadline = Steady::now() + 10s; Steady::now() < deadline;) {
            std::this_thread::sleep_for(500ms);
            const double now = ResidentMegabytes();
            if (now - last < STEADY_MEGABYTES) return now;
            last = now;
        }
        return last;
    }

    static Connections Open(int count, const char* from) {
        Connections connections;
        for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<RawConnection>(url, from));
        return connections;
    }

    // Closed by the server, or answered, by now.
    static bool IsAnswered(const RawConnection& connection) {
        pollfd readable{connection.handle(), POLLIN, 0};
        return poll(&readable, 1, 0) == 1;
    }

    static int CountAnswered(const Connections& connections) {
        return static_cast<int>(
            std::ranges::count_if(connections, [](const auto& connection) { return IsAnswered(*connection); }));
    }

    // One of many loopback addresses, counted from 127.0.1.1.
    static std::string Address(int number) { return fmt::format("127.0.{}.{}", 1 + number / 200, 1 + number % 200); }

    // What the server holds, and how soon a player signs in, beside the quiet figures taken before the flood.
    void ExpectBoundedBeside(std::string_view flood, Milliseconds quiet, double quietMegabytes) {
        const double floodMegabytes = SettledMegabytes();
        const Milliseconds flooded = SignInTime();
        RecordProperty("quiet_MB", fmt::format("{:.1f}", quietMegabytes));
        RecordProperty(fmt::format("{}_MB", flood), fmt::format("{:.1f}", floodMegabytes));
        Record("quiet_sign_in_ms", quiet);
        Record(fmt::format("{}_sign_in_ms", flood).c_str(), flooded);
        EXPECT_LE(floodMegabytes - quietMegabytes, REQUEST_MEGABYTES + 16);
        EXPECT_LE(flooded, std::max(3 * quiet, BUSY_MACHINE_FLOOR));
    }

    void Record(const char* name, Milliseconds time) { RecordProperty(name, fmt::format("{:.3f}", time.count())); }

    inline static std::string url;
    TempFolder folder;
    std::optional<Program> server;
};

TEST_F(HoardTest, ConnectionsPastTheirLimitsAreRefusedAtOnceAndAPlayerStillGetsIn) {
    const Milliseconds quiet = SignInTime();
    const auto idleSince = Steady::now();
    const RawConnection idle(url, "127.0.0.9");

    // One address past its limit, then two more past what all may hold but the few kept for players.
    const Connections hoard = Open(HOARD, "127.0.0.2");
    const Milliseconds hoarded = SignInTime();
    EXPECT_EQ(HOARD - CountAnswered(hoard), CONNECTIONS_PER_ADDRESS);
    const Connections more = Open(CONNECTIONS_PER_ADDRESS, "127.0.0.3");
    const Connections evenMore = Open(CONNECTIONS_PER_ADDRESS, "127.0.0.4");
    const Milliseconds crowded = SignInTime();
    const int held = 3 * CONNECTIONS_PER_ADDRESS - CountAnswered(hoard) + (HOARD - CONNECTIONS_PER_ADDRESS) -
                     CountAnswered(more) - CountAnswered(evenMore);
    // The last address has a few of those kept. The idle one holds one too, and a sign-in may not yet have given its
    // own back.
    const int most = CONNECTIONS - KEPT_FOR_FEW - 1 + FEW;
    EXPECT_LE(held, most);
    EXPECT_GE(held, most - 1);
    Record("quiet_sign_in_ms", quiet);
    Record("hoarded_sign_in_ms", hoarded);
    Record("crowded_sign_in_ms", crowded);
    EXPECT_LE(hoarded, std::max(3 * quiet, BUSY_MACHINE_FLOOR));
    EXPECT_LE(crowded, std::max(3 * quiet, BUSY_MACHINE_FLOOR));

    // Silent since it opened: closed once a head's time is up.
    EXPECT_EQ(idle.Read(), "");
    const auto idleFor = Steady::now() - idleSince;
    EXPECT_GE(idleFor, HEAD_TIME - 1s);
    EXPECT_LE(idleFor, HEAD_TIME + 3s);
}

// Each address asks for a large cloud copy on a few connections and never reads the answers.
TEST_F(HoardTest, UnreadAnswersTakeNoMoreMemoryThanAllowedAndAPlayerStillGetsIn) {
    // Twice what all may hold; the player's requests wait behind one of each address's at most.
    constexpr int ADDRESSES = 40;
    constexpr int EACH = 4;  // within every limit of one address
    constexpr int RECEIVE_BYTES = 4096;
    constexpr int RECORD_BYTES = 900 * 1024;
    const Engine::Json owner =
        RawExchange(url, "POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k", "{}").Wait().Json();
    const std::string record = "/db/users/" + owner["localId"].AsString() + ".json?auth=" + owner["idToken"].AsString();
    ASSERT_EQ(RawExchange(url, "PUT", record, '"' + std::string(RECORD_BYTES, 'a') + '"').Wait().status, 200);
    const Milliseconds quiet = SignInTime();
    const double quietMegabytes = ResidentMegabytes();

    Connections readers;
    for (int a = 0; a < ADDRESSES; ++a) {
        const std::string from = Address(a);
        for (int i = 0; i < EACH; ++i) {
            readers.push_back(std::make_unique<RawConnection>(url, from.c_str(), RECEIVE_BYTES));
            readers.back()->Write("GET " + record + " HTTP/1.1\r\nHost: t\r\n\r\n");
        }
    }
    ExpectBoundedBeside("unread", quiet, quietMegabytes);
    // Each has the start of its answer or the refusal; the system holds the rest of what was written.
    for (const auto& reader : readers) {
        EXPECT_THAT(reader->Read(),
                    testing::AnyOf(testing::StartsWith("HTTP/1.1 200"), testing::StartsWith("HTTP/1.1 503")));
    }
}

// Each address below the few, so that none passes a limit of its own, and together more than the total.
TEST_F(HoardTest, AHoardFromManyAddressesMakesRoomForANewAddress) {
    constexpr int EACH = FEW - 1;
    constexpr int ADDRESSES = CONNECTIONS / EACH + 1;
    std::vector<Connections> hoard;
    for (int a = 0; a < ADDRESSES; ++a) {
        const std::string from = Address(a);
        hoard.push_back(Open(EACH, from.c_str()));
    }
    const Milliseconds crowded = SignInTime();
    Record("crowded_sign_in_ms", crowded);
    EXPECT_LE(crowded, BUSY_MACHINE_FLOOR);

    // Those past the total, and one for each sign-in at most; the later sign-ins find the first one's place free.
    int closed = 0;
    for (const Connections& connections : hoard) closed += CountAnswered(connections);
    EXPECT_GE(closed, ADDRESSES * EACH - CONNECTIONS);
    EXPECT_LE(closed, ADDRESSES * EACH - CONNECTIONS + SIGN_INS);
}

TEST_F(HoardTest, HeldBodiesTakeNoMoreMemoryThanAllowedAndAPlayerStillGetsIn) {
    constexpr int ADDRESSES = 6;
    constexpr int EACH = 40;
    const Milliseconds quiet = SignInTime();
    const double quietMegabytes = ResidentMegabytes();

    // Each a cloud write that lacks its last byte.
    const std::string head =
        "PUT /db/users/x.json HTTP/1.1\r\nHost: t\r\nContent-Length: " + std::to_string(BODY_BYTES) + "\r\n\r\n";
    const std::string body(BODY_BYTES - 1, ' ');
    std::vector<Connections> holders;
    for (int a = 0; a < ADDRESSES; ++a) {
        const std::string from = "127.0.0." + std::to_string(20 + a);
        holders.push_back(Open(EACH, from.c_str()));
        for (const auto& connection : holders.back()) connection->Write(head + body);
    }
    ExpectBoundedBeside("held", quiet, quietMegabytes);
    int refused = 0;
    for (const Connections& connections : holders) {
        for (const auto& connection : connections) {
            if (!IsAnswered(*connection)) continue;
            EXPECT_THAT(connection->Read(),
                        testing::AnyOf(testing::StartsWith("HTTP/1.1 429"), testing::StartsWith("HTTP/1.1 503")));
            ++refused;
        }
    }
    EXPECT_GE(refused, ADDRESSES * EACH - static_cast<int>(REQUEST_MEGABYTES));
}

}  // namespace
}  // namespace Testing
