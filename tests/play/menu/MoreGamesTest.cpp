/*
 * Checks how the More Games window turns a web host's answer into tiles, which links it opens and
 * how it takes a bad answer. The fixture's constructor goes home and opens the options, from where
 * a test opens the list. Serve swaps the host, and Reopen gives the window a chance to ask again.
 * A good list is kept for the run, while an empty or failed one is asked for anew.
 */
#include "platform/net/Links.h"
#include "play/menu/GamesHost.h"
#include "play/menu/MenuTest.h"
#include "ui/moregames/MoreGames.h"

namespace Golf {
namespace {

using testing::ElementsAre;
using Tools::MoreGames::GameItem;

constexpr const char* EMPTY_STATE = "Nothing here yet";
const Engine::Screenshot RED_PICTURE{1, 1, {255, 0, 0, 255}};
// Each entry is a case of its own. Darts has a space in its picture's path, which the host is
// asked for as %20, and links for two stores. Minigolf is the one that the list leaves out. Bowls
// has a picture that is no PNG and a link to a local file. Pool has tags in its name and a picture
// that the host answers with 404.
constexpr const char* GAMES = R"({"games": [
    {"name": "Darts", "thumb": "/art/red square.png", "platforms": [
        {"platform": "AppStore", "link": "https://apples.example/darts"},
        {"platform": "GooglePlay", "link": "https://store.example/darts"}]},
    {"name": "Minigolf", "thumb": "/art/red square.png"},
    {"name": "Bowls", "thumb": "/art/garbage.png", "platforms": [{"platform": "GooglePlay", "link": "file:///bin/sh"}]},
    {"name": "<b>Pool</b>", "thumb": "/art/missing.png"}]})";

class MoreGamesTest : public MenuTest {
protected:
    MoreGamesTest() {
        StartAtHome();
        Press("WindowOptions.Open");
    }

    // Starts the maker's web host, in the place of an earlier one.
    void Serve(std::string list) {
        host.reset();
        host.emplace(folder.path(), std::move(list), GamesHost::Pictures{{"/art/red%20square.png", RED_PICTURE}},
                     std::map<std::string, std::string>{{"/art/garbage.png", "no picture"}});
    }

    void OpenList() { Press("WindowMoreGames.Open"); }
    void Reopen() {
        Press("WindowMoreGames.Close");
        OpenList();
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const GameItem* item : FindComponents<GameItem>()) names.push_back(item->GameName->plainText());
        return names;
    }

    std::optional<GamesHost> host;
};

TEST_F(MoreGamesTest, ListsTheOtherGamesLastFirstAndOpensOnlyAStoreLink) {
    Serve(GAMES);
    OpenList();
    Screenshot("more-games");
    // The order of GAMES is reversed, Minigolf is missing, and the tags in the name stay plain
    // characters instead of being read as markup.
    ASSERT_THAT(Names(), ElementsAre("<b>Pool</b>", "Bowls", "Darts"));
    EXPECT_FALSE(Shows(EMPTY_STATE));

    const Engine::Screenshot picture = driver->graphics().Capture();
    // Looks at the pixel in the middle of a tile. Both the red picture and the pale placeholder
    // are strong in red, so it is the green that tells them apart.
    const auto isRed = [&](const char* tile) {
        const Color color = picture.At(int(PlaceOf(tile).x), int(PlaceOf(tile).y));
        EXPECT_GT(color.r, 0.9f) << "a game without a picture keeps its pale placeholder";
        return color.g < 0.1f;
    };
    EXPECT_FALSE(isRed("GameItem.OnLinkClick"));
    EXPECT_FALSE(isRed("GameItem.OnLinkClick#2"));
    EXPECT_TRUE(isRed("GameItem.OnLinkClick#3"));

    // Three taps give one link: Pool has none, the file link of Bowls is not opened, and of the
    // two for Darts the GooglePlay one is taken.
    for (const char* tile : {"GameItem.OnLinkClick", "GameItem.OnLinkClick#2", "GameItem.OnLinkClick#3"}) Tap(tile);
    EXPECT_THAT(Platform::Links::opened(), ElementsAre("https://store.example/darts"));

    // With the host gone, a new request would log an error, so a clean log shows that the kept
    // list was used.
    host.reset();
    Reopen();
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_FALSE(log.Has("[MORE GAMES] data error")) << "the list is fetched once a run";
}

TEST_F(MoreGamesTest, AnEmptyListABadAnswerAndAHostThatIsDownEachSaySoAndAreAskedAgain) {
    OpenList();
    EXPECT_TRUE(Shows(EMPTY_STATE)) << "the local server lists nothing";

    Serve("<html>");
    Reopen();
    EXPECT_TRUE(Shows(EMPTY_STATE));
    host.reset();
    Reopen();
    EXPECT_TRUE(Shows(EMPTY_STATE));
    // One error is for the answer that is not JSON and one for the host that is down. The empty
    // list at the start logged none.
    EXPECT_EQ(log.Count("[MORE GAMES] data error"), 2);

    Serve(GAMES);
    Reopen();
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_FALSE(Shows(EMPTY_STATE));
}

TEST_F(MoreGamesTest, AnAnswerStampedInMillisecondsIsListed) {
    // The timestamp is far above 2147483647, the largest signed 32-bit number, and must not cost
    // the player the list. The game also has no "thumb" and is listed all the same.
    Serve(R"({"total": 1, "timestamp": 1718000000123, "games": [{"_id": 42, "name": "Darts",
              "platforms": [{"platform": "GooglePlay", "link": "https://store.example/darts"}]}]})");
    OpenList();
    EXPECT_THAT(Names(), ElementsAre("Darts"));
    EXPECT_FALSE(Shows(EMPTY_STATE));
    EXPECT_FALSE(log.Has("[MORE GAMES] data error"));
}

}  // namespace
}  // namespace Golf
