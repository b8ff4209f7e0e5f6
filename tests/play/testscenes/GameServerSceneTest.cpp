/*
 * Tests the NakamaDemo screen in two ways. The first fixture drives it inside the test process,
 * matched with a bot, and compares the offered buttons, the dots and the messages after each step.
 * The last test starts a server and two copies of the game as separate processes, then checks by
 * screenshot that a press in one moves a dot in the other.
 */
#include "engine/draw2d/Picture.h"
#include "engine/storage/Files.h"
#include "play/testscenes/TestSceneTest.h"
#include "support/Program.h"
#include "ui/testscreens/NakamaDemo.h"

namespace Golf::MultiPlayer::Nakama::Demo {
namespace {

using testing::ElementsAre;
using Testing::Program;

class GameServerSceneTest : public TestSceneTest {
protected:
    GameServerSceneTest() { Open("game-server"); }

    // The result is dereferenced unchecked, so this may be called only while the scene with the
    // component is open.
    static NakamaDemo& demo() { return *FindComponent<NakamaDemo>(); }
    static std::size_t Dots() { return FindComponents<NakamaDemoPlayer>().size(); }

    // Steps first, so that the controls reflect the last tap. Each id is cut after its first dot:
    // "NakamaDemo.FindMatch" becomes "FindMatch". An id without a dot stays whole, as npos + 1
    // wraps to 0. The order is kept, and ElementsAre checks it too.
    std::vector<std::string> Buttons() {
        Step(0.2);
        std::vector<std::string> names;
        for (const auto& control : UiInspector::Controls())
            names.push_back(control.id.substr(control.id.find('.') + 1));
        return names;
    }

    void MatchWithBot() {
        for (const char* control : {"NakamaDemo.Conncet", "NakamaDemo.FindMatch", "NakamaDemo.ConncetBot"})
            Tap(control);
        // A failed ASSERT_TRUE returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(UntilShows("Match status: InMatch"));
    }
};

TEST_F(GameServerSceneTest, ButtonsFollowTheConnectionAndTheSearch) {
    EXPECT_THAT(Buttons(), ElementsAre("Conncet"));
    Tap("NakamaDemo.Conncet");
    EXPECT_TRUE(UntilShows("Server status: Connected"));
    EXPECT_THAT(Buttons(), ElementsAre("Disconncet", "FindMatch"));
    Tap("NakamaDemo.FindMatch");
    EXPECT_THAT(Buttons(), ElementsAre("Disconncet", "ConncetBot", "CancelSearchMatch"));
    Tap("NakamaDemo.CancelSearchMatch");
    EXPECT_THAT(Buttons(), ElementsAre("Disconncet", "FindMatch"));
    Tap("NakamaDemo.Disconncet");
    EXPECT_THAT(Buttons(), ElementsAre("Conncet"));
}

TEST_F(GameServerSceneTest, TheBotJoinsGreetsAndLeaves) {
    MatchWithBot();
    EXPECT_THAT(Buttons(),
                ElementsAre("Disconncet", "DisconnectBot", "LeaveMatch", "SendTestMessageFromBot", "SendTestMessage"));
    ASSERT_EQ(Dots(), 2u);

    std::vector<std::string> heard;
    // Subscribed before either greeting is sent. Both players send one, but only the bot's is
    // expected here, so a player does not hear its own message.
    demo().nakama->OnMatchMessageRecieved.Add([&heard](const IOnlineMessage& message) {
        heard.push_back(message.Message());
        EXPECT_NE(demo().DotOf(message.FromUserId())->transform().position(), Vec3(0)) << "a greeting is no position";
    });
    Tap("NakamaDemo.SendTestMessage");
    Tap("NakamaDemo.SendTestMessageFromBot");
    Step(0.2);
    EXPECT_THAT(heard, ElementsAre("Bot says Hello!"));

    // Held for eleven frames, released on the twelfth: the bot hears one position a frame, and none on release.
    const Vec3 start = demo().DotOf(demo().nakama->Match()->Self()->Id())->transform().position();
    const char* BOT_HEARS_POSITION = R"(): {"position":)";  // the bot's log line of what it received
    // Counted before the drag, so that the difference below leaves out positions logged earlier.
    const int before = log.Count(BOT_HEARS_POSITION);
    const auto pointer = [this](const char* phase) {
        Do(Json::Object{{"do", "pointer"}, {"phase", phase}, {"x", 270}, {"y", 620}});
    };
    pointer("down");
    // The press is the first held frame and the loop adds ten moves, for frames 1 to 10, which
    // makes the eleven positions expected below.
    for (int frame = 1; frame < 11; ++frame) pointer("move");
    pointer("up");
    Step(0.2);
    EXPECT_EQ(log.Count(BOT_HEARS_POSITION) - before, 11);
    EXPECT_NE(demo().DotOf(demo().nakama->Match()->Self()->Id())->transform().position(), start);

    Tap("NakamaDemo.DisconnectBot");
    EXPECT_THAT(Buttons(), ElementsAre("Disconncet", "LeaveMatch", "SendTestMessage"));
    EXPECT_EQ(Dots(), 1u);
    Tap("NakamaDemo.LeaveMatch");
    EXPECT_THAT(Buttons(), ElementsAre("Disconncet", "FindMatch"));
    EXPECT_EQ(Dots(), 0u);
}

// The test screen in a process of its own, on the real clock.
class RemoteScreen {
public:
    // The log lies beside the data folder, not in it: a folder "ann" logs to "ann.log".
    RemoteScreen(std::filesystem::path dataFolder, const std::string& server)
        : folder(std::move(dataFolder)),
          game("minigolf-drive", {"--realtime", "--scene", "game-server", "--server", server, "--data-dir", folder},
               folder.string() + ".log") {}

    // Commands and answers go in lockstep, one line of JSON each. An answer whose "ok" is not true
    // throws, which ends the test with both the command and the answer in the message.
    void Do(const Json& command) {
        game.WriteLine(command.Dump());
        const Json answer = Json::Parse(game.ReadLine());
        if (answer["ok"] != true) throw std::runtime_error(command.Dump() + ": " + answer.Dump());
    }
    void Until(const char* control) { Do(Json::Object{{"do", "until"}, {"control", control}}); }
    // Waits for the control before tapping it, because on the real clock a button appears only
    // once the server has replied.
    void Tap(const char* control) {
        Until(control);
        Do(Json::Object{{"do", "tap"}, {"control", control}});
    }
    // Sends no release, so the pointer stays down through the steps that follow.
    void PressAt(glm::ivec2 point) {
        Do(Json::Object{{"do", "pointer"}, {"phase", "down"}, {"x", point.x}, {"y", point.y}});
    }
    void Step() { Do(Json::Object{{"do", "step"}, {"seconds", 0.2}}); }

    // Another player's dot is white, and the player's own green.
    bool ShowsOtherDotAt(glm::ivec2 point) {
        Do(Json::Object{{"do", "screenshot"}, {"path", (folder / "screen.png").string()}});
        const Picture picture = Picture::Decode(Files::Read(folder / "screen.png").value()).value();
        // Screen points count y upwards from the bottom and picture rows count from the top, so y
        // = 0 reads the last row, height - 1.
        const std::uint8_t* pixel = picture.At(point.x, picture.height - 1 - point.y);
        // The smallest channel has to exceed 180, which only a pale, nearly white pixel meets; a
        // green one fails on its red and blue.
        return std::min({pixel[0], pixel[1], pixel[2]}) > 180;
    }

private:
    // Has to be declared before game, whose initialiser reads it: members are initialised in the
    // order of declaration.
    std::filesystem::path folder;
    Program game;
};

using TwoTestScreensTest = Testing::EngineTest;

TEST_F(TwoTestScreensTest, MoveEachOthersDotsThroughTheServer) {
    // Port 0 lets the system pick a free port, so the real address is known only from the server's
    // first line. Reading that line also holds the test until the server has printed it.
    Program server("minigolf-server", {"--listen", "127.0.0.1:0", "--data-dir", folder.path() / "server"},
                   folder.path() / "server.log");
    const std::string greeting = server.ReadLine();
    const std::string url = greeting.substr(greeting.find("http"));
    RemoteScreen ann(folder.path() / "ann", url), bob(folder.path() / "bob", url);
    for (RemoteScreen* screen : {&ann, &bob}) {
        screen->Tap("NakamaDemo.Conncet");
        screen->Tap("NakamaDemo.FindMatch");
    }
    // A loop of its own, since neither screen can be in a match until both have searched. Waiting
    // inside the loop above would leave ann waiting for bob, who had not begun.
    for (RemoteScreen* screen : {&ann, &bob}) screen->Until("NakamaDemo.LeaveMatch");

    // Well outside the square in which dots appear.
    const glm::ivec2 left(60, 680), right(480, 340);
    // Neither place may look white beforehand, or the loop below could end without any dot having
    // moved.
    ASSERT_FALSE(bob.ShowsOtherDotAt(left) || ann.ShowsOtherDotAt(right));
    ann.PressAt(left);
    bob.PressAt(right);
    // Both screens are stepped in each round, as one has to send its position and the other to
    // receive and draw it. The loop ends once both dots are seen, and fails after 100 rounds.
    for (int round = 0; !bob.ShowsOtherDotAt(left) || !ann.ShowsOtherDotAt(right); ++round) {
        ASSERT_LT(round, 100);
        ann.Step();
        bob.Step();
    }
}

}  // namespace
}  // namespace Golf::MultiPlayer::Nakama::Demo
