#include <gmock/gmock.h>

#include "engine/render/Graphics.h"
#include "engine/storage/AppSettings.h"
#include "engine/storage/Files.h"
#include "server/http/HttpServer.h"
#include "services/moregames/GameData.h"
#include "services/moregames/GamesLoader.h"
#include "support/EngineTest.h"

namespace Golf::Tools::MoreGames {
namespace {

// Nothing listens there, so a picture that the list begins to load fails at once.
constexpr const char* HOST = "http://127.0.0.1:1";

class MoreGamesDataTest : public Testing::EngineTest {
protected:
    MoreGamesDataTest() {
        Engine::AppSettings::Override(Engine::Json::Object{{"moreGames", Engine::Json::Object{{"url", HOST}}}});
    }
};

TEST_F(MoreGamesDataTest, PictureAddressesAreCompletedAndEscaped) {
    const std::string root = GamesLoader::ROOT_LINK();
    const std::pair<std::string, std::string> cases[] = {
        {"images/a b.png", root + "/images/a%20b.png"},
        {"/images/a.png", root + "/images/a.png"},
        {"https://cdn.example/a b.png", "https://cdn.example/a%20b.png"},
        {"mirror of http://cdn.example/a.png", "mirror%20of%20http://cdn.example/a.png"},
        {".evil.example/a.png", root + "/.evil.example/a.png"},
    };
    for (const auto& [address, checked] : cases) EXPECT_EQ(APIGameItem::CheckUrl(address), checked) << address;
    EXPECT_EQ(GamesLoader::GAMES_LINK(), root + "/api/v1.0/games");
}

TEST_F(MoreGamesDataTest, TheLinkIsThatOfTheFirstGooglePlayEntry) {
    const auto linkOf = [](std::vector<PlatformData> platforms) {
        return GameData(APIGameItem{.name = "Darts", .platforms = std::move(platforms)}).link;
    };
    EXPECT_EQ(linkOf({{"AppStore", "", "apple"},
                      {"Google Play", "", "spaced"},
                      {"GooglePlay", "", "first"},
                      {"GooglePlay", "", "second"}}),
              "first");
    EXPECT_EQ(linkOf({{"tvOS AppStore", "", "tv"}}), "");
    EXPECT_EQ(linkOf({}), "");
}

TEST_F(MoreGamesDataTest, AnAnswerFillsOnlyTheKeysItHasAndIsKeptUntilCleared) {
    const APIGames& games = GamesLoader::ParseApiData(
        R"({"total": 2, "extra": true, "games": [{"name": "Darts", "thumb": "t", "platforms": [{"link": "l"}]}]})");
    EXPECT_EQ(games.total, 2);
    EXPECT_EQ(games.timestamp, 0);
    ASSERT_EQ(games.games.size(), 1u);
    EXPECT_EQ(games.games[0].icon, "");
    EXPECT_EQ(games.games[0].platforms[0].link, "l");
    EXPECT_TRUE(GamesLoader::apidata().has_value());

    EXPECT_THROW(GamesLoader::ParseApiData("<html>"), Engine::JsonError);
    EXPECT_FALSE(GamesLoader::apidata().has_value()) << "a bad answer leaves no list from before";
    GamesLoader::ParseApiData(R"({"games": []})");
    GamesLoader::ClearApiData();
    EXPECT_FALSE(GamesLoader::apidata().has_value());
}

TEST_F(MoreGamesDataTest, ALargeNumberOrAnOddValueInAFieldNothingReadsKeepsTheList) {
    const APIGames& games = GamesLoader::ParseApiData(R"({"total": 5000000000, "timestamp": 1718000000123, "games": [
        {"_id": 7, "name": "Darts", "platforms": [{"platform": "GooglePlay", "gameID": {"id": 1}, "link": "l"}]}]})");
    EXPECT_EQ(games.total, 5'000'000'000);
    EXPECT_EQ(games.timestamp, 1'718'000'000'123) << "a host may count in milliseconds";
    ASSERT_EQ(games.games.size(), 1u);
    EXPECT_EQ(games.games[0]._id, "");
    EXPECT_EQ(games.games[0].platforms[0].gameID, "");
    EXPECT_EQ(games.games[0].platforms[0].link, "l");

    EXPECT_EQ(GamesLoader::ParseApiData(R"({"total": "2", "timestamp": null, "games": [{}]})").total, 0);
    for (const char* answer : {R"({"games": [{"name": 5}]})", R"({"games": [{"platforms": [{"link": []}]}]})",
                               R"({"games": {}})", R"([])"}) {
        EXPECT_THROW(GamesLoader::ParseApiData(answer), Engine::JsonError) << "a field the list shows: " << answer;
    }
}

TEST_F(MoreGamesDataTest, PicturesAreScaledBilinearlyAndBadBytesGiveNone) {
    Engine::Picture source(2, 1);
    source.At(1, 0)[0] = 200;
    const Engine::Picture scaled = GamesLoader::ScaleTexture(source, 4, 2);
    ASSERT_EQ(scaled.width, 4);
    ASSERT_EQ(scaled.height, 2);
    for (int row = 0; row < 2; ++row) {
        std::vector<int> reds;
        for (int column = 0; column < 4; ++column) reds.push_back(scaled.At(column, row)[0]);
        EXPECT_THAT(reds, testing::ElementsAre(0, 100, 200, 200)) << "row " << row;
    }
    EXPECT_FALSE(GamesLoader::ConvertToTexture("", GameData::ICON_SIZE));
    EXPECT_FALSE(GamesLoader::ConvertToTexture("no picture", GameData::ICON_SIZE));
}

TEST_F(MoreGamesDataTest, APictureIsDownloadedAndScaledForARoutineAndAMissingOneIsNone) {
    const auto file = folder.path() / "wide.png";
    Engine::Screenshot{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}}.SavePng(file);
    const std::string png = *Engine::Files::Read(file);
    Server::HttpServer host(
        "127.0.0.1", 0,
        [&png](const Server::HttpRequest& request) {
            return request.path == "/wide.png" ? Server::HttpResponse{200, png} : Server::HttpResponse{404};
        },
        nullptr);

    GamesLoader::MaybePicture picture;
    std::optional<std::string> missing = "not yet";
    auto& owner = Spawn<Engine::Component>();
    owner.StartCoroutine(GamesLoader::LoadImageAsync(host.url() + "/wide.png", 8, picture));
    owner.StartCoroutine(GamesLoader::LoadImageDataAsync(host.url() + "/gone.png", missing));
    ASSERT_TRUE(StepUntil([&] { return picture && !missing; }, 5));
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 8) << "a picture that is not square is stretched";
    EXPECT_EQ(picture->At(0, 7)[0], 255);
    EXPECT_EQ(picture->At(7, 0)[2], 255);
}

}  // namespace
}  // namespace Golf::Tools::MoreGames
