// Records that the server's integrity check at the start cannot see as damaged, met by a request.
#include <fstream>

#include "ServerTest.h"
#include "server/common/Database.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class DamagedRecordTest : public ServerTest {
protected:
    std::filesystem::path DatabaseFile() const { return folder / "server/server.sqlite"; }

    // With the server stopped, so that the whole database is in its file and nothing writes over the change.
    void Change(const std::function<void()>& change) {
        server().Stop();
        change();
        server().Start();
    }

    void Run(Server::Database::Sql sql, Server::Database::Values values) {
        Change([&] { Server::Database(DatabaseFile(), false).Run(sql, values); });
    }

    Answer Account(const std::string& operation, const Json& body) {
        return Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:" + operation + "?key=k", body.Dump());
    }

    // Answers the new account's id and id token.
    std::pair<std::string, std::string> SignUp(const std::string& email) {
        const Json answer = Account("signUp", Json::Object{{"email", email}, {"password", "correct-horse"}}).body;
        return {answer["localId"].AsString(), answer["idToken"].AsString()};
    }

    // The request is refused as a fault of the server, and the log names the record, never how the code failed.
    void ExpectRefused(const Answer& answer, const std::string& body, const std::string& logged,
                       const std::string& record) {
        EXPECT_EQ(answer.status, 500);
        EXPECT_EQ(answer.body.Dump(), body);
        EXPECT_THAT(logged, HasSubstr(record + " is damaged"));
        EXPECT_THAT(logged, testing::Not(testing::AnyOf(HasSubstr("optional"), HasSubstr("stoi"), HasSubstr("stoll"),
                                                        HasSubstr("constraint"), HasSubstr("A request failed"))));
    }
};

TEST_F(DamagedRecordTest, CloudCopyOrAccountThatCannotBeReadIsRefusedAndNamed) {
    const auto [ann, annToken] = SignUp("ann@example.org");
    const auto [bob, bobToken] = SignUp("bob@example.org");
    const auto [cat, catToken] = SignUp("cat@example.org");
    const std::string annNode = "/db/users/" + ann + ".json?auth=" + annToken;
    ASSERT_EQ(Call("PUT", annNode, R"({"Levels":{"1":3}})").status, 200);

    Run("UPDATE cloud_nodes SET json = substr(json, 1, 9) WHERE user = ?", {ann});
    Run("UPDATE cloud_accounts SET created_at = 'x' WHERE id = ?", {bob});
    Run("UPDATE cloud_accounts SET password_hash = '99999999999$salt$hash' WHERE id = ?", {cat});

    const std::string cloudFault =
        R"({"error":{"code":500,"errors":[{"domain":"global","message":"Internal error encountered.","reason":"invalid"}],"message":"Internal error encountered."}})";
    testing::internal::CaptureStderr();
    const Answer read = Call("GET", annNode);
    // What can still be read of it is the operator's to recover: no write goes over it.
    const Answer written = Call("PATCH", annNode, R"({"Coins":5})");
    const Answer lookup = Account("lookup", Json::Object{{"idToken", bobToken}});
    const Answer signIn =
        Account("signInWithPassword", Json::Object{{"email", "cat@example.org"}, {"password", "correct-horse"}});
    const std::string logged = testing::internal::GetCapturedStderr();

    ExpectRefused(read, R"({"error":"Internal error"})", logged, "the cloud copy of user '" + ann + "'");
    ExpectRefused(written, R"({"error":"Internal error"})", logged, "the cloud copy of user '" + ann + "'");
    ExpectRefused(lookup, cloudFault, logged, "the cloud account '" + bob + "'");
    ExpectRefused(signIn, cloudFault, logged, "the cloud account '" + cat + "'");
    const auto stored = Server::Database(DatabaseFile(), false).FindRow("SELECT json FROM cloud_nodes").value();
    EXPECT_EQ(stored.at(0), R"({"Levels")");
}

// The id in the row no longer matches the one in its index: the login would be taken, but lead to no account, so the
// start is refused rather than the player's account made anew.
TEST_F(DamagedRecordTest, GameServerAccountThatItsLoginCannotReachRefusesTheStart) {
    const std::string body = R"({"id":"player-one"})";
    const std::string path = "/v2/account/authenticate/custom";
    ASSERT_EQ(Call("POST", path, body, {GameServerAuthorization()}).status, 200);
    std::string damagedId;
    const auto damage = [&] {
        const auto [page, pageSize, id] = [&] {
            Server::Database database(DatabaseFile(), false);
            const auto row = database.FindRow(R"(SELECT rootpage, (SELECT page_size FROM pragma_page_size()),
                                                        (SELECT id FROM players) FROM sqlite_master WHERE name = 'players')");
            return std::tuple(std::stoll(row->at(0)), std::stoll(row->at(1)), row->at(2));
        }();
        std::fstream file(DatabaseFile(), std::ios::in | std::ios::out | std::ios::binary);
        std::string bytes(pageSize, '\0');
        file.seekg((page - 1) * pageSize);
        file.read(bytes.data(), pageSize);
        const std::size_t at = bytes.find(id);
        ASSERT_NE(at, std::string::npos);
        damagedId = id;
        damagedId.back() = damagedId.back() == '0' ? '1' : '0';
        file.seekp((page - 1) * pageSize + std::streamoff(at));
        file.write(damagedId.data(), std::ssize(damagedId));
    };

    EXPECT_THAT([&] { Change(damage); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::StartsWith(DatabaseFile().string() + " is damaged ("), HasSubstr(".recover"))));
}

// As when a byte of a column's name has changed: the integrity check at the start passes, and the statements fail.
TEST_F(DamagedRecordTest, TablesThatNoLongerFitTheServersStatementsAreRefusedAndNamed) {
    const std::string body = R"({"id":"player-one"})";
    const std::string path = "/v2/account/authenticate/custom";
    ASSERT_EQ(Call("POST", path, body, {GameServerAuthorization()}).status, 200);
    Change([&] {
        Server::Database database(DatabaseFile(), false);
        database.Run("PRAGMA writable_schema = ON");
        database.Run("UPDATE sqlite_master SET sql = replace(sql, 'avatar_url', 'avatar_uxl') WHERE name = 'players'");
    });

    testing::internal::CaptureStderr();
    const Answer signIn = Call("POST", path, body, {GameServerAuthorization()});
    const std::string logged = testing::internal::GetCapturedStderr();
    ExpectRefused(signIn, R"({"code":13,"message":"Internal error"})", logged, "the schema of server.sqlite");
    EXPECT_THAT(logged, HasSubstr("avatar_url"));
}

}  // namespace
}  // namespace Testing
