/*
 * Checks downloads, plain sockets and the opening of links, mostly where they must fail: at a size
 * limit, on a dead or silent server, without a network and for addresses of other kinds. Servers
 * that never answer are raw connections, and Await steps a download to its result.
 */
#include "platform/net/Http.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/storage/AppSettings.h"
#include "platform/net/Links.h"
#include "platform/net/Reachability.h"
#include "support/OnlineTest.h"
#include "support/RawConnection.h"
#include "support/ScriptedServer.h"
#include "support/TestSocket.h"

namespace Platform {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

class HttpTest : public OnlineTest {
protected:
    Result<std::string> Download(const std::string& url, std::size_t maxBytes = 100) {
        return Await<std::string>([&](auto onDone) { Http::Download(url, maxBytes, onDone); });
    }
};

TEST_F(HttpTest, DownloadsOnlyWebAddressesAndOnlyUpToTheLimit) {
    ScriptedServer web;
    // Answers are used up in order: 100 bytes just fit the limit, 101 do not, and a 404 fails
    // although its body is short.
    web.WillAnswer(200, std::string(100, 'x'));
    web.WillAnswer(200, std::string(101, 'x'));
    web.WillAnswer(404, "gone");
    EXPECT_EQ(Download(web.url())->size(), 100u);
    EXPECT_FALSE(Download(web.url()));
    EXPECT_FALSE(Download(web.url()));
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/", "/etc/hostname", ""})
        EXPECT_FALSE(Download(address));
}

TEST_F(HttpTest, AServerThatIsDownOrHangsCountsAsUnreachable) {
    Engine::AppSettings::Override(Engine::Json::Parse(R"({"network":{"timeoutSeconds":0.05}})"));
    const RawConnection hanging;
    // The temporary connection closes at the end of this statement, so nothing listens at its
    // address any more.
    const std::string down = RawConnection().url;

    for (const std::string& url : {hanging.url, down}) {
        const Failure failure = Download(url + "/?auth=secret").failure();
        EXPECT_TRUE(failure.isUnreachable);
        // Addresses may carry credentials in their query, so a message that can reach a log must
        // not repeat it.
        EXPECT_THAT(failure.message, testing::Not(testing::HasSubstr("secret")));

        const TestSocket client(url, 50ms);
        StepFrames();
        EXPECT_EQ(client.end.value().kind, SocketEnd::Kind::Failed);
    }
}

TEST_F(HttpTest, FramesGoOnDuringARequestUntilTheNetworkIsLost) {
    Lockstep::SetEnabled(false);
    const RawConnection hanging;
    std::optional<Result<std::string>> answer;
    Http::Download(hanging.url, 100, [&](const auto& result) { answer = result; });
    Step(1);
    EXPECT_FALSE(answer);

    Reachability::SetReachable(false);
    // The request ends in real time, not in game time, so the loop sleeps between frames. It also
    // keeps `answer` alive until the callback has written to it.
    for (; !answer; StepFrames()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(answer->failure().message, Reachability::NO_NETWORK);
    // The server itself is up, so this fails only because the network counts as lost.
    EXPECT_FALSE(Download(server().url() + "/api/v1.0/games"));

    Lockstep::SetEnabled(true);
    Reachability::SetReachable(true);
    EXPECT_TRUE(Download(server().url() + "/api/v1.0/games"));
}

TEST_F(HttpTest, OnlyWebAndStoreLinksAreOpened) {
    for (const char* link : {"file:///bin/sh", "javascript:x", "--help", "http://", "https://a b", ""}) {
        EXPECT_FALSE(Links::Open(link)) << link;
    }
    EXPECT_TRUE(Links::Open("market://details?id=x") && Links::Open("https://example.org/$(id)"));
    // Refused links must leave no entry.
    EXPECT_EQ(Links::opened().size(), 2u);
}

}  // namespace
}  // namespace Platform
