/*
 * Starts new and returning players against a server that fails in one of five ways, and expects
 * them to get to play regardless. Each test runs once per Trouble. PointAtTroubledServer puts the
 * matching address into the options, which has to happen before the boot that is to meet it. The
 * fixture's working server stays up meanwhile, so the returning player can go back to it.
 */
#include "engine/storage/Files.h"
#include "play/cloud/CloudTest.h"
#include "server/http/HttpServer.h"
#include "support/RawConnection.h"

namespace Golf {
namespace {

enum class Trouble { Down, Hanging, Rubbish, WrongJson, Overloaded };

class OutageTest : public CloudTest, public testing::WithParamInterface<Trouble> {
protected:
    void PointAtTroubledServer() {
        options.settingsFile = folder / "impatient.json";
        // A request gives up after a twentieth of a second, which keeps waits on the hanging
        // server short.
        Files::Write(options.settingsFile, R"({"network": {"timeoutSeconds": 0.05}})");
        switch (GetParam()) {
            // The temporary connection is gone by the end of this statement; only its address is
            // kept, with nobody behind it.
            case Trouble::Down: options.server = Testing::RawConnection().url; break;
            case Trouble::Hanging: options.server = hanging.url; break;
            case Trouble::Rubbish: AlwaysAnswer({200, "<html>Free Wi-Fi</html>"}); break;
            // Valid JSON, unlike the case above, but with a number as the token.
            case Trouble::WrongJson: AlwaysAnswer({200, R"({"idToken": 7, "entries": []})"}); break;
            case Trouble::Overloaded: AlwaysAnswer({503, R"({"error": {"message": "Try later"}})"}); break;
        }
    }

private:
    void AlwaysAnswer(Server::HttpResponse answer) {
        // Port 0 lets the system pick a free port, so the address is known only once the server
        // exists. The answer is captured by value because the handler outlives this call.
        babbler.emplace(
            "127.0.0.1", 0, [answer](const auto&) { return answer; }, [](const auto&, auto&) { return nullptr; });
        options.server = babbler->url();
    }

    Testing::RawConnection hanging;
    std::optional<Server::HttpServer> babbler;
};

TEST_P(OutageTest, NewPlayerGetsToPlay) {
    PointAtTroubledServer();
    StartAsGuest();
    // An empty id shows that the guest plays without an account.
    EXPECT_EQ(record().UserId, "");

    BootDevice("tablet");
    Tap("PanelLoading.OnClickFacebook");
    LogInAs("Ada");
    UntilPlaying();
}

TEST_P(OutageTest, ReturningPlayerPlaysOnWithTheLocalRecordAndLosesNothing) {
    StartAsGuest();
    const std::string userId = record().UserId;

    PointAtTroubledServer();
    BootDevice("phone");
    UntilPlaying();
    coins().SetValue(777);
    Step(SETTLE_SECONDS);

    // Both options have to be undone before the boot, or the healthy server would be met with the
    // short timeout.
    options.settingsFile.clear();
    options.server = server->url();
    BootDevice("phone");
    UntilPlaying();
    EXPECT_EQ(record().UserId, userId);
    EXPECT_EQ(CloudCopy()["Currencies"]["Coins"], 777);
}

INSTANTIATE_TEST_SUITE_P(Server, OutageTest,
                         testing::Values(Trouble::Down, Trouble::Hanging, Trouble::Rubbish, Trouble::WrongJson,
                                         Trouble::Overloaded),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
}  // namespace Golf
