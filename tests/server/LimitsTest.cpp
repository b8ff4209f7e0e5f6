/*
 * Tests the server's request limits by sending raw requests from many loopback addresses, each of
 * which counts as a client of its own. The fixture restarts the server with every limit lowered to
 * the same small number, and tests skip the clock forward instead of waiting for a window to pass.
 * One test covers the limits kept for each address, the other the lock on an email after wrong
 * passwords.
 */
#include "ServerTest.h"
#include "support/RawExchange.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int LIMIT = 3;
constexpr auto WINDOW = 60s;
constexpr const char* ACCOUNTS = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr const char* FLOODER = "127.0.0.2";
constexpr const char* NEIGHBOUR = "127.0.0.3";

struct Request {
    std::string method;
    std::string target;
    std::string body;
    std::vector<std::string> headers{};
};

// The token opens no session, yet each attempt counts towards the socket limit, and only the
// status 429 is taken as a refusal by it.
const Request UPGRADE{
    "GET",
    "/ws?token=nothing",
    "",
    {"Upgrade: websocket", "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==", "Sec-WebSocket-Version: 13"}};

class LimitsTest : public ServerTest {
protected:
    // Every limit at LIMIT a WINDOW.
    void SetUp() override {
        // Limits are handed over at Start, so the server has to be stopped and started again with
        // them.
        server().Stop();
        Server::ServerOptions options;
        // Pointers to members let one loop set them all. A limit added to ServerLimits has to be
        // added here too, or it keeps its default in these tests.
        for (auto limit :
             {&Server::ServerLimits::failedPasswordsPerEmail, &Server::ServerLimits::cloudSignInsPerAddress,
              &Server::ServerLimits::anonymousAccountsPerAddress, &Server::ServerLimits::gameSignInsPerAddress,
              &Server::ServerLimits::socketsPerAddress, &Server::ServerLimits::cloudReadsPerAddress,
              &Server::ServerLimits::cloudWritesPerAddress}) {
            options.limits.*limit = {LIMIT, WINDOW};
        }
        server().Start(options);
    }

    RawExchange::Answer Ask(const Request& request, const char* from) const {
        return RawExchange(server().url(), request.method, request.target, request.body, request.headers, from).Wait();
    }

    Request SignIn(const std::string& email, const std::string& password) const {
        return {"POST", std::string(ACCOUNTS) + "signInWithPassword?key=k",
                Json(Json::Object{{"email", email}, {"password", password}}).Dump()};
    }
};

// Keeps the part before " : ", so "TOO_MANY_ATTEMPTS_TRY_LATER : some text" gives the code alone.
// Without a separator find answers npos and the whole message is kept.
std::string CloudCode(const RawExchange::Answer& answer) {
    const std::string message = answer.Json()["error"]["message"].AsString();
    return message.substr(0, message.find(" : "));
}

struct AddressLimit {
    const char* name;
    const char* from;
    Request request;
    int status;  // of the refusal, and for a game-server refusal its code too
    // Zero means that the body is not looked at and the status alone decides.
    int code;
    bool isCloud;  // refused as the cloud's accounts service does
};

// For the cloud the code in the message decides, since a sign-in with an unknown email fails as
// well, without being a refusal by the limit.
bool IsRefusal(const AddressLimit& limit, const RawExchange::Answer& answer) {
    if (answer.status != limit.status) return false;
    if (limit.isCloud) return CloudCode(answer) == "TOO_MANY_ATTEMPTS_TRY_LATER";
    return limit.code == 0 || answer.Json()["code"].AsInt() == limit.code;
}

TEST_F(LimitsTest, AnAddressThatAsksTooOftenIsRefusedForAWindowAndNobodyElseIs) {
    // The sign-up comes from the address that the cloud writes use below, but does not count as a
    // write, so that address still has its full three.
    const Json writer = Ask({"POST", std::string(ACCOUNTS) + "signUp?key=k", "{}"}, "127.0.0.14").Json();
    const Request write{
        "PUT", "/db/users/" + writer["localId"].AsString() + ".json?auth=" + writer["idToken"].AsString(), "[1]"};
    const Request read{"GET", write.target};
    // Each row has an address of its own, so that the requests of one row cannot use up the limit
    // of another.
    const AddressLimit limits[] = {
        {"cloud sign-ins", "127.0.0.10", SignIn("nobody@example.com", "whatever"), 400, 0, true},
        {"anonymous accounts", "127.0.0.11", {"POST", std::string(ACCOUNTS) + "signUp?key=k", "{}"}, 400, 0, true},
        {"game sign-ins",
         "127.0.0.12",
         {"POST", "/v2/account/authenticate/custom", R"({"id":"a-player"})", {GameServerAuthorization()}},
         429,
         8,
         false},
        {"sockets", "127.0.0.13", UPGRADE, 429, 0, false},
        {"cloud writes", "127.0.0.14", write, 429, 0, false},
        {"cloud reads", "127.0.0.16", read, 429, 0, false},
    };
    for (const AddressLimit& limit : limits) {
        SCOPED_TRACE(limit.name);
        // With LIMIT at 3, three requests get through and the fourth is refused, while the
        // neighbour's first still gets through.
        for (int i = 0; i < LIMIT; ++i) EXPECT_FALSE(IsRefusal(limit, Ask(limit.request, limit.from)));
        EXPECT_TRUE(IsRefusal(limit, Ask(limit.request, limit.from)));
        EXPECT_FALSE(IsRefusal(limit, Ask(limit.request, NEIGHBOUR)));
    }
    // A large write or read counts for as many small ones as it carries kilobytes, and one more.
    const Request large{write.method, write.target, '"' + std::string((LIMIT - 1) * 1024, 'a') + '"'};
    // The body is 2 * 1024 letters and two quotes, 2050 bytes. That is two whole kilobytes and one
    // more, 3 in all, which uses up the limit, so the small write after it is refused.
    EXPECT_EQ(Ask(large, "127.0.0.15").status, 200);
    EXPECT_EQ(Ask(write, "127.0.0.15").status, 429);
    // The refused write left the large value in place, so this one read also costs 3 and the next
    // is refused.
    EXPECT_EQ(Ask(read, "127.0.0.17").status, 200);
    EXPECT_EQ(Ask(read, "127.0.0.17").status, 429);

    // One window on, the same addresses are accepted again, which shows that a refusal does not
    // last beyond it.
    Engine::Clock::Skip(std::chrono::seconds(WINDOW).count());
    for (const AddressLimit& limit : limits) {
        SCOPED_TRACE(limit.name);
        EXPECT_FALSE(IsRefusal(limit, Ask(limit.request, limit.from)));
    }
}

TEST_F(LimitsTest, WrongPasswordsLockTheirEmailForAWindowEvenWhileBeingChecked) {
    const Request signUp{"POST", std::string(ACCOUNTS) + "signUp?key=k",
                         R"({"email":"ann@example.com","password":"right-one"})"};
    ASSERT_EQ(Ask(signUp, FLOODER).status, 200);
    for (int i = 0; i < 2 * LIMIT; ++i) {
        EXPECT_EQ(Ask(SignIn("ann@example.com", "right-one"), FLOODER).status, 200) << "a right one never counts";
        Engine::Clock::Skip(std::chrono::seconds(WINDOW).count());  // away from the address's own limit
    }

    // All sent before the first is checked, each from an address of its own.
    std::vector<std::string> addresses;
    // Eleven addresses: nine for the guesses, and one each for the two sign-ins that follow them.
    // None is used twice, so no address limit can be behind a refusal.
    for (int i = 0; i < 3 * LIMIT + 2; ++i) addresses.push_back("127.0.1." + std::to_string(i + 1));
    std::vector<std::unique_ptr<RawExchange>> guesses;
    for (int i = 0; i < 3 * LIMIT; ++i) {
        // The capital letter differs from the address signed up, so the guesses count against the
        // same email whatever its case.
        const Request guess = SignIn("Ann@example.com", "guess-" + std::to_string(i));
        guesses.push_back(std::make_unique<RawExchange>(server().url(), guess.method, guess.target, guess.body,
                                                        guess.headers, addresses[i].c_str()));
    }
    std::map<std::string, int> codes;
    // Only the totals matter, as any of the guesses may be checked first. Of nine, three are found
    // wrong and six are refused; if an attempt counted only after its check, more than three could
    // get through.
    for (const auto& guess : guesses) ++codes[CloudCode(guess->Wait())];
    EXPECT_EQ(codes,
              (std::map<std::string, int>{{"INVALID_PASSWORD", LIMIT}, {"TOO_MANY_ATTEMPTS_TRY_LATER", 2 * LIMIT}}));

    // Even the right password is refused while the email is locked, and the text of the message
    // tells this lock from other refusals with the same code.
    const RawExchange::Answer locked = Ask(SignIn("ann@example.com", "right-one"), addresses[3 * LIMIT].c_str());
    EXPECT_EQ(locked.status, 400);
    EXPECT_EQ(CloudCode(locked), "TOO_MANY_ATTEMPTS_TRY_LATER");
    EXPECT_THAT(locked.Json()["error"]["message"].AsString(), testing::HasSubstr("failed login attempts"));
    // Another email gets its ordinary answer, so the lock holds for ann's alone.
    EXPECT_EQ(CloudCode(Ask(SignIn("bob@example.com", "right-one"), addresses[3 * LIMIT + 1].c_str())),
              "EMAIL_NOT_FOUND");

    Engine::Clock::Skip(std::chrono::seconds(WINDOW).count());
    EXPECT_EQ(Ask(SignIn("ann@example.com", "right-one"), FLOODER).status, 200);
}

}  // namespace
}  // namespace Testing
