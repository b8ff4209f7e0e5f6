#pragma once

#include "foundation/economy/CurrenciesManager.h"
#include "foundation/flow/GameFlow.h"
#include "foundation/progress/ProgressManager.h"
#include "platform/cloud/CloudDatabase.h"
#include "server/LocalServer.h"
#include "services/cloud/FirebaseManager.h"
#include "support/play/PlayTest.h"

namespace Golf {

// Several devices, each a data folder, that take turns on one server.
class CloudTest : public Testing::PlayTest {
protected:
    using FirebaseManager = Services::GolfFirebase::FirebaseManager;
    // Long enough for a check of the connection and for a whole upload after it.
    static constexpr double SETTLE_SECONDS = 12;

    CloudTest() { StartServer(); }
    ~CloudTest() override { Quit(); }

    static PlayerData& record() { return ProgressManager::playerData(); }
    static Currency& coins() { return CurrenciesManager::instance().Coins(); }
    static bool isSignedIn() {
        return FirebaseManager::instance().loginStatus == FirebaseManager::LoginStatus::Complete;
    }

    // Started again, it comes back at the same address.
    void StartServer(std::string_view dataName = "server") {
        server.reset();
        server.emplace(Server::ServerOptions{.port = port, .dataDir = folder / dataName, .isDisposable = true});
        options.server = server->url();
        port = static_cast<std::uint16_t>(std::stoi(options.server.substr(options.server.rfind(':') + 1)));
    }

    void BootDevice(std::string_view name) {
        options.runtime.dataFolder = folder / name;
        Boot();
    }
    void SetNetwork(bool isOn) { Do(Json::Object{{"do", "network"}, {"on", isOn}}); }
    void UntilPlaying() {
        UntilScene(record().Tutorial.StartStage == 0 ? Core::GameFlow::SCENE_QUEST_LEVEL
                                                     : Core::GameFlow::SCENE_INDEX_HOME);
    }

    void StartAsGuest() {
        BootDevice("phone");
        Tap("PanelLoading.OnClickGuest");
        UntilPlaying();
    }
    void LogInAs(std::string_view name) {
        UntilControl("DialogLogIn.OnClickCancel");
        Do(Json::Object{{"do", "type"}, {"text", name}});
        Tap("DialogLogIn.OnClickLogIn");
    }
    void StartAsSocial(std::string_view device, std::string_view name) {
        BootDevice(device);
        Tap("PanelLoading.OnClickFacebook");
        LogInAs(name);
        ASSERT_TRUE(StepUntil(isSignedIn));
        UntilPlaying();
    }

    // The signed-in user's node, as the server holds it now.
    Json CloudCopy() {
        std::optional<Json> node;
        Platform::CloudDatabase::instance().Get({"users", record().UserId},
                                                [&](const auto& answer) { node = answer ? *answer : Json(); });
        EXPECT_TRUE(StepUntil([&] { return node.has_value(); }));
        return node.value_or(Json());
    }

    // Writes a node as the signed-in user, as another version of the game or a damaged server might.
    void SetInCloud(const Platform::CloudDatabase::Path& path, const Json& value) {
        bool isWritten = false;
        Platform::CloudDatabase::instance().Set(path, value, [&](const auto&) { isWritten = true; });
        ASSERT_TRUE(StepUntil([&] { return isWritten; }));
    }

    std::optional<Server::LocalServer> server;

private:
    std::uint16_t port = 0;
};

}  // namespace Golf
