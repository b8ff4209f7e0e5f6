#include <gmock/gmock.h>

#include "server/LocalServer.h"
#include "support/TempFolder.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Server::ServerOptions On(const std::filesystem::path& folder) {
    return {.dataDir = folder, .gameServerKey = "k", .isDisposable = true};
}

TEST(ServerFolderTest, SecondServerOnAFolderIsRefusedUntilTheFirstHasGone) {
    const TempFolder folder;
    {
        const Server::LocalServer first(On(folder / "data"));
        EXPECT_THAT([&] { Server::LocalServer second(On(folder / "data")); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr("Another minigolf-server is running on " + (folder / "data").string())));
        EXPECT_NO_THROW(Server::LocalServer(On(folder / "other")));
    }
    EXPECT_NO_THROW(Server::LocalServer(On(folder / "data")));
}

}  // namespace
}  // namespace Testing
