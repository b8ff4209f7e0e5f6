#include "../ServerTest.h"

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

    Answer As(const User& user, const std::string& method, const std::string& path, const std::string& body = {}) {
        return Call(method, "/db/" + path + ".json?auth=" + user.token, body);
    }

    std::string Read(const std::string& below = {}) { return As(ann, "GET", ann.node + below).body.Dump(); }

    const User ann = SignUp();
};

TEST_F(DatabaseServiceTest, AUserReachesOnlyTheirOwnNode) {
    const User bob = SignUp();
    ASSERT_EQ(As(ann, "PUT", ann.node, R"({"Coins":5})").status, 200);

    for (const std::string& path :
         {ann.node, ann.node + "/Coins", std::string("users"), std::string("config"), bob.node + "x"}) {
        EXPECT_EQ(As(bob, "GET", path).status, 401) << path;
        EXPECT_EQ(As(bob, "PUT", path, "1").status, 401) << path;
        EXPECT_EQ(As(bob, "PATCH", path, R"({"Coins":0})").status, 401) << path;
    }
    EXPECT_EQ(As(bob, "PUT", bob.node + "%2F..%2F" + ann.node.substr(6), "1").status, 400);
    EXPECT_EQ(As({}, "GET", ann.node).status, 401);
    EXPECT_EQ(Read(), R"({"Coins":5})");

    Engine::Clock::Skip(3601);
    EXPECT_EQ(As(ann, "GET", ann.node).status, 401);
}

TEST_F(DatabaseServiceTest, ReturnsValuesWithTheRealDatabasesHabits) {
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

    As(ann, "PUT", ann.node, "17982878801234567");
    EXPECT_EQ(Json::Parse(Read()).AsInt64(), 17982878801234568);
}

TEST_F(DatabaseServiceTest, WritesChildrenWithoutTouchingTheirSiblings) {
    As(ann, "PUT", ann.node + "/Levels/1", R"({"stars":2,"score":9})");
    As(ann, "PATCH", ann.node, R"({"Name":"Ann","Old":1})");
    As(ann, "PATCH", ann.node + "/Levels", R"({"1":{"stars":3}})");
    As(ann, "PUT", ann.node + "/Old", "null");
    Restart();
    EXPECT_EQ(Read(), R"({"Levels":[null,{"stars":3}],"Name":"Ann"})");

    As(ann, "PATCH", ann.node + "/Levels/1", R"({"stars":null})");
    EXPECT_EQ(Read(), R"({"Name":"Ann"})");
    EXPECT_EQ(Read("/Name/deeper"), "null");
}

TEST_F(DatabaseServiceTest, RefusesBadDataAndKeepsWhatItHad) {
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
    EXPECT_EQ(As(ann, "GET", ann.node).body.size(), 1u);
}

}  // namespace
}  // namespace Testing
