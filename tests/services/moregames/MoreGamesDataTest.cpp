#include <gmock/gmock.h>

#include "engine/storage/AppSettings.h"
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

}  // namespace
}  // namespace Golf::Tools::MoreGames
