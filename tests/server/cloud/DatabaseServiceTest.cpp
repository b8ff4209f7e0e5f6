/*
 * Writes JSON to the database service and reads it back, to check who may reach a node, how values
 * are reshaped, what a write replaces and what is refused. The fixture's tests go over HTTP with
 * the token of a user signed up beforehand. The last test calls two services directly from two
 * threads, since it needs both on one file.
 */
#include <latch>
#include <thread>

#include "../ServerTest.h"
#include "server/cloud/DatabaseService.h"

namespace Testing {
namespace {

class DatabaseServiceTest : public ServerTest {
protected:
    struct User {
        std::string node;
        std::string token;
    };

    User SignUp() {
        const Json account = Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k", "{}").body;
        return {"users/" + account["localId"].AsString(), account["idToken"].AsString()};
    }

    // The path has no leading slash or suffix: "users/ID/Coins" is sent as
    // "/db/users/ID/Coins.json". A default User sends an empty token.
    Answer As(const User& user, const std::string& method, const std::string& path, const std::string& body = {}) {
        return Call(method, "/db/" + path + ".json?auth=" + user.token, body);
    }

    std::string Read(const std::string& below = {}) { return As(ann, "GET", ann.node + below).body.Dump(); }

    // Signed up while the fixture is constructed, so the base class must have the server answering
    // by then.
    const User ann = SignUp();
};

TEST_F(DatabaseServiceTest, AUserReachesOnlyTheirOwnNode) {
    const User bob = SignUp();
    ASSERT_EQ(As(ann, "PUT", ann.node, R"({"Coins":5})").status, 200);

    // The last path merely begins with Bob's own node, which a plain prefix comparison would let
    // through.
    for (const std::string& path :
         {ann.node, ann.node + "/Coins", std::string("users"), std::string("config"), bob.node + "x"}) {
        EXPECT_EQ(As(bob, "GET", path).status, 401) << path;
        EXPECT_EQ(As(bob, "PUT", path, "1").status, 401) << path;
        EXPECT_EQ(As(bob, "PATCH", path, R"({"Coins":0})").status, 401) << path;
    }
    // substr(6) drops "users/" and leaves Ann's id. Decoded, the path would climb from Bob's node
    // into hers; it is refused as malformed, hence 400 and not 401.
    EXPECT_EQ(As(bob, "PUT", bob.node + "%2F..%2F" + ann.node.substr(6), "1").status, 400);
    EXPECT_EQ(As({}, "GET", ann.node).status, 401);
    EXPECT_EQ(Read(), R"({"Coins":5})");

    Engine::Clock::Skip(3601);
    EXPECT_EQ(As(ann, "GET", ann.node).status, 401);
}

TEST_F(DatabaseServiceTest, ReturnsValuesWithTheRealDatabasesHabits) {
    // Nulls and empty containers vanish, and with them a parent left empty. Whole-number keys come
    // back as an array if enough places are filled: two of three or one of two are, two of five
    // are not. "01" is no such key.
    const std::pair<const char*, const char*> writtenAndRead[] = {
        {R"({"a":"","b":0,"c":false,"d":null,"e":[],"f":{"g":{}}})", R"({"a":"","b":0,"c":false})"},
        {R"({"a":[]})", "null"},
        {R"({"0":"a","2":"c"})", R"(["a",null,"c"])"},
        {R"({"1":"b"})", R"([null,"b"])"},
        {R"(["a",null,null,null,"e"])", R"({"0":"a","4":"e"})"},
        {R"({"0":"a","01":"b"})", R"({"0":"a","01":"b"})"},
    };
    for (const auto& [written, read] : writtenAndRead) {
        As(ann, "PUT", ann.node, written);
        EXPECT_EQ(Read(), read) << written;
    }

    // Above 2^53 a double holds only even numbers here. The value lies midway between ...566 and
    // ...568, and the tie goes to the latter, whose significand is even.
    As(ann, "PUT", ann.node, "17982878801234567");
    EXPECT_EQ(Json::Parse(Read()).AsInt64(), 17982878801234568);
}

TEST_F(DatabaseServiceTest, WritesChildrenWithoutTouchingTheirSiblings) {
    As(ann, "PUT", ann.node + "/Levels/1", R"({"stars":2,"score":9})");
    As(ann, "PATCH", ann.node, R"({"Name":"Ann","Old":1})");
    // A patch merges only the children it names and replaces each one whole, so level 1 loses its
    // score.
    As(ann, "PATCH", ann.node + "/Levels", R"({"1":{"stars":3}})");
    As(ann, "PUT", ann.node + "/Old", "null");
    Restart();
    EXPECT_EQ(Read(), R"({"Levels":[null,{"stars":3}],"Name":"Ann"})");

    // Taking the last field empties level 1, then Levels, and both disappear.
    As(ann, "PATCH", ann.node + "/Levels/1", R"({"stars":null})");
    EXPECT_EQ(Read(), R"({"Name":"Ann"})");
    EXPECT_EQ(Read("/Name/deeper"), "null");
}

TEST_F(DatabaseServiceTest, RefusesBadDataAndKeepsWhatItHad) {
    // One text of this size is accepted, but the last body below would add a second to the same
    // node and is refused.
    const std::string half(600'000, 'x');
    As(ann, "PUT", ann.node + "/kept", '"' + half + '"');

    const std::string bodies[] = {"",
                                  "{",
                                  R"({"ok":1,"a.b":1})",
                                  R"({"":1})",
                                  R"({"a":)" + std::string(40, '[') + "1" + std::string(40, ']') + "}",
                                  std::string(200'000, '[') + std::string(200'000, ']'),
                                  R"({"more":")" + half + "\"}"};
    for (const std::string& body : bodies) {
        const Answer answer = As(ann, "PATCH", ann.node, body);
        EXPECT_EQ(answer.status, 400) << body.substr(0, 20);
        EXPECT_TRUE(answer.body["error"].IsString());
    }
    // Only "kept" is there: the valid "ok" beside a bad key was not written either.
    EXPECT_EQ(As(ann, "GET", ann.node).body.size(), 1u);
}

// Two services on one file, as two servers on one folder had: every write that either acknowledged must be kept.
TEST(DatabaseServiceSharingTest, WritersOnOneFileLoseNoAcknowledgedWrite) {
    constexpr int WRITES_EACH = 200;
    const Server::Clock clock = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch());
    };
    // Members are constructed in the order declared, and each is built on those before it, so the
    // database must stay first.
    struct Writer {
        explicit Writer(const std::filesystem::path& file, const Server::Clock& clock)
            : database(file, false),
              keys(database),
              tokens(keys, clock),
              service(database, tokens, Server::ServerLimits::None().cloudReadsPerAddress,
                      Server::ServerLimits::None().cloudWritesPerAddress, clock) {}
        Server::Database database;
        Server::SigningKeys keys;
        Server::CloudTokens tokens;
        Server::DatabaseService service;
    };
    const TempFolder folder;
    Writer first(folder / "server.sqlite", clock);
    Writer second(folder / "server.sqlite", clock);
    Writer* const writers[] = {&first, &second};
    // Issued by the first writer but used with both, so the two must share their signing keys.
    const std::string auth = "auth=" + first.tokens.id.Issue({{"sub", "ann"}});

    std::latch start(std::size(writers));
    std::vector<std::jthread> threads;
    for (std::size_t w = 0; w < std::size(writers); ++w) {
        threads.emplace_back([&, w] {
            start.arrive_and_wait();
            for (int i = 0; i < WRITES_EACH; ++i) {
                // Each key is written once, such as "0-17" and "1-17", so a lost write shows as a
                // missing key in the count of 400.
                const std::string key = std::to_string(w) + "-" + std::to_string(i);
                const auto answer = writers[w]->service.Handle(
                    {"PATCH", "/db/users/ann.json", Server::Form(auth), {}, "{\"" + key + "\":1}"});
                EXPECT_EQ(answer.value().status, 200) << key;
            }
        });
    }
    // Destroying a jthread joins it, so all writes are done before the read.
    threads.clear();

    const auto stored = second.service.Handle({"GET", "/db/users/ann.json", Server::Form(auth), {}, {}});
    EXPECT_EQ(Json::Parse(stored.value().body).size(), std::size(writers) * WRITES_EACH);
}

}  // namespace
}  // namespace Testing
