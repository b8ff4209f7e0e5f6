#include "../ServerTest.h"
#include "engine/storage/Files.h"
#include "support/RawConnection.h"

namespace Testing {
namespace {

using HttpServerTest = ServerTest;

TEST_F(HttpServerTest, ABadClientHarmsNobodyElse) {
    const RawConnection stalled(server().url());
    stalled.Write("POST /v2/account HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    const RawConnection babbling(server().url());
    babbling.Write("\x16\x03\x01 not http\r\n\r\n");
    EXPECT_EQ(babbling.Read(), "");

    const RawConnection greedy(server().url());
    greedy.Write("PUT /db/x.json HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n");
    EXPECT_THAT(greedy.Read(), testing::StartsWith("HTTP/1.1 413"));

    EXPECT_EQ(Call("POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=k", R"({"email":5})").status, 400);
    const Answer unknown = Call("GET", "/nothing?&");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.body["code"].AsInt(), 5);
}

TEST_F(HttpServerTest, ServesMoreGamesFromItsFolder) {
    EXPECT_EQ(Call("GET", "/api/v1.0/games").body["games"].Dump(), "[]");
    Engine::Files::Write(folder / "server/more-games.json", R"({"games":[{"name":"Darts"}]})");
    EXPECT_EQ(Call("GET", "/api/v1.0/games").body["games"].Dump(), R"([{"name":"Darts"}])");
}

}  // namespace
}  // namespace Testing
