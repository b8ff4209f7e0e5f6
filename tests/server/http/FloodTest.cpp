#include <algorithm>

#include "../ServerTest.h"
#include "support/RawExchange.h"

namespace Testing {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;
using Exchanges = std::vector<std::unique_ptr<RawExchange>>;

constexpr int FLOOD = 80;
// A quarter of the real cost: the flood still holds a thread for seconds, and the test lasts no longer.
constexpr int PASSWORD_ITERATIONS = 150'000;
constexpr int SAMPLES = 5;
// Under this, a reading tells of the machine's other work more than of the server's.
constexpr Milliseconds NOISE_FLOOR{100};
constexpr const char* SIGN_IN_PATH = "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=k";

// Each call sends that many requests together and reads the middle one's time: one slow reading cannot decide.
class FloodTest : public ServerTest {
protected:
    FloodTest() {
        server().Stop();
        Server::ServerOptions options;
        options.passwordIterations = PASSWORD_ITERATIONS;
        options.limits = Server::ServerLimits::None();
        server().Start(options);
    }

    Exchanges Send(int count, const std::string& method, const std::string& target, const std::string& body = {},
                   const std::vector<std::string>& headers = {}) const {
        Exchanges exchanges;
        for (int i = 0; i < count; ++i) {
            exchanges.push_back(std::make_unique<RawExchange>(server().url(), method, target, body, headers));
        }
        return exchanges;
    }

    static Milliseconds MedianTime(const Exchanges& exchanges) {
        std::vector<Milliseconds> times;
        for (const auto& exchange : exchanges) {
            EXPECT_EQ(exchange->Wait().status, 200);
            times.push_back(exchange->elapsed());
        }
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        return times[times.size() / 2];
    }

    Exchanges CustomSignIns() const {
        return Send(SAMPLES, "POST", "/v2/account/authenticate/custom", R"({"id":"a-player"})",
                    {GameServerAuthorization()});
    }

    Exchanges DatabaseReads() const { return Send(SAMPLES, "GET", "/db/" + node + ".json?auth=" + token); }

    void SetUp() override {
        const Json account = Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k", "{}").body;
        node = "users/" + account["localId"].AsString();
        token = account["idToken"].AsString();
        MedianTime(CustomSignIns());  // creates the player, so that every later call only finds it
    }

    std::string node;
    std::string token;
};

TEST_F(FloodTest, WrongPasswordsHoldUpNobodyElse) {
    ASSERT_EQ(Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k",
                   R"({"email":"ann@example.com","password":"right-one"})")
                  .status,
              200);
    const Milliseconds quietSignIn = MedianTime(CustomSignIns());
    const Milliseconds quietRead = MedianTime(DatabaseReads());

    const Exchanges flood = Send(FLOOD, "POST", SIGN_IN_PATH, R"({"email":"ann@example.com","password":"wrong"})");
    const auto isAnswered = [](const auto& exchange) { return exchange->IsAnswered(); };
    // The server has begun on the flood once a first answer is out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::ranges::none_of(flood, isAnswered) && std::chrono::steady_clock::now() < deadline) {
    }
    // One kind after the other, as in the quiet, so that neither waits behind the other.
    const Milliseconds floodedSignIn = MedianTime(CustomSignIns());
    const Milliseconds floodedRead = MedianTime(DatabaseReads());
    EXPECT_FALSE(std::ranges::all_of(flood, isAnswered)) << "The flood was over before the others were answered";
    for (const auto& [name, time] :
         {std::pair{"quiet_sign_in_ms", quietSignIn}, std::pair{"quiet_read_ms", quietRead},
          std::pair{"flooded_sign_in_ms", floodedSignIn}, std::pair{"flooded_read_ms", floodedRead}}) {
        RecordProperty(name, fmt::format("{:.3f}", time.count()));
    }

    EXPECT_LE(floodedSignIn, std::max(3 * quietSignIn, NOISE_FLOOR)) << "quiet: " << quietSignIn.count() << " ms";
    EXPECT_LE(floodedRead, std::max(3 * quietRead, NOISE_FLOOR)) << "quiet: " << quietRead.count() << " ms";
    for (const auto& exchange : flood) {
        const RawExchange::Answer answer = exchange->Wait();
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(answer.Json()["error"]["message"].AsString(), "INVALID_PASSWORD");
    }
}

}  // namespace
}  // namespace Testing
