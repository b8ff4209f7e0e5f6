// remote-config.json and more-games.json, which the operator puts in the server's folder, as anything but files.
#include <sys/stat.h>

#include "../ServerTest.h"
#include "engine/storage/Files.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Reaches each operator file through the request that serves it, so a test sees both the client's
// answer and the server's log.
class OperatorFilesTest : public ServerTest {
protected:
    // The fetch needs a token, which registering the installation gives, so this takes two
    // requests.
    Answer FetchSettings() {
        const std::string installation = "cAAAAAAAAAAAAAAAAAAAAA";
        const Answer registered = Call("POST", "/firebaseinstallations.googleapis.com/v1/projects/p/installations",
                                       Json(Json::Object{{"fid", installation}}).Dump(), {"x-goog-api-key: k"});
        const Json fetch = Json::Object{{"app_instance_id", installation},
                                        {"app_instance_id_token", registered.body["authToken"]["token"]}};
        return Call("POST", "/firebaseremoteconfig.googleapis.com/v1/projects/p/namespaces/firebase:fetch?key=k",
                    fetch.Dump());
    }

    Answer ListGames() { return Call("GET", "/api/v1.0/games"); }
};

// A pipe would hold the request thread, and every client with it, until somebody wrote to it.
TEST_F(OperatorFilesTest, WhatIsNoRegularFileIsRefusedAtOnceAsABrokenOneIs) {
    // The ASSERT returns from the lambda only, so after a failed mkfifo the test still goes on to
    // its requests.
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto directory = [](const fs::path& file) { fs::create_directory(file); };
    const auto broken = [](const fs::path& file) { Engine::Files::Write(file, "{\"version\":"); };
    // Each refusal starts with a space because the file's name is put before it, as in
    // "more-games.json is not JSON."
    const std::tuple<const char*, std::function<void(const fs::path&)>, std::string> cases[] = {
        {"pipe", pipe, " is not a regular file."},
        {"folder", directory, " is not a regular file."},
        {"broken", broken, " is not JSON."},
    };
    for (const auto& [name, make, refusal] : cases) {
        SCOPED_TRACE(name);
        for (const char* file : {"remote-config.json", "more-games.json"}) make(folder / "server" / file);

        testing::internal::CaptureStderr();
        const Answer settings = FetchSettings();
        const Answer games = ListGames();
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings.status, 500);
        EXPECT_EQ(settings.body["error"]["message"].AsString(), "remote-config.json" + refusal);
        EXPECT_EQ(games.status, 500);
        EXPECT_EQ(games.body["error"]["message"].AsString(), "more-games.json" + refusal);
        // The log has the same words, but the full stop is cut off before the comparison.
        EXPECT_THAT(logged, testing::HasSubstr("[Server] more-games.json" + refusal.substr(0, refusal.size() - 1)));
        // Every other request goes on.
        EXPECT_EQ(Call("POST", "/v2/account/authenticate/custom", R"({"id":"player-one"})", {GameServerAuthorization()})
                      .status,
                  200);

        // Removes a pipe, a file or an empty folder alike. One left behind would make the next
        // case's mkfifo or create_directory meet an existing name.
        for (const char* file : {"remote-config.json", "more-games.json"}) fs::remove(folder / "server" / file);
    }
    // The same server, not restarted, answers normally once the files are gone, so an earlier
    // refusal does not stick.
    EXPECT_EQ(FetchSettings().body["state"].AsString(), "NO_TEMPLATE");
    EXPECT_EQ(ListGames().body["games"].Dump(), "[]");
}

}  // namespace
}  // namespace Testing
