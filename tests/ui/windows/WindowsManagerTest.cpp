/*
 * Opens and closes windows through the manager and checks the order in which they appear, the
 * queue of waiting ones and the shared alert. Each test window writes its showing and hiding to
 * one history string, so a single comparison covers both which windows changed and in what order.
 */
#include "ui/windows/WindowsManager.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "ui/windows/WindowAlert.h"

namespace Golf::UI {
namespace {

class Window final : public WindowPopUp {
public:
    Window(std::string& history, char letter) : history(history), letter(letter) {}

    bool refusesToClose = false;

    void SetVisible(bool isVisible) override {
        // Appends two characters, so showing window a adds "+a" and hiding it adds "-a".
        history += {isVisible ? '+' : '-', letter};
        WindowPopUp::SetVisible(isVisible);
    }
    void Close() override {
        // Without the call to the base class the window stays open, which is how a test makes it
        // refuse.
        if (!refusesToClose) WindowPopUp::Close();
    }

private:
    std::string& history;
    char letter;
};

class WindowsManagerTest : public Testing::EngineTest {
protected:
    WindowsManagerTest() {
        manager.parentOpened = manager.gameObject().AddChild("Opened");
        manager.parentClosed = manager.gameObject().AddChild("Closed");
    }

    // What was shown (+) and hidden (-) since the last call.
    std::string Changes() { return std::exchange(history, {}); }

    // Declared before the windows, which take a reference to it when they are spawned.
    std::string history;
    WindowsManager& manager = Spawn<WindowsManager>();
    Window& a = Spawn<Window>(history, 'a');
    Window& b = Spawn<Window>(history, 'b');
    Window& c = Spawn<Window>(history, 'c');
    Window& d = Spawn<Window>(history, 'd');
};

TEST_F(WindowsManagerTest, WaitingWindowsOpenOneAtATimeOnceNothingIsOpen) {
    a.OpenNext();
    b.OpenAbove();
    b.OpenAbove();
    // c joins the queue twice and will therefore open twice.
    for (Window* waiting : {&c, &c, &d}) waiting->OpenNext();
    d.Close();  // a window that only waits stays in the queue
    // The second OpenAbove of b leaves no trace, since b is already open.
    EXPECT_EQ(Changes(), "+a+b");
    EXPECT_EQ(manager.parentOpened->children().back(), &b.gameObject());

    a.Close();
    // b is still open, so nothing leaves the queue yet.
    EXPECT_EQ(Changes(), "-a");
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(a.gameObject().parent(), manager.parentClosed.get());
    for (Window* top : {&b, &c, &c}) top->Close();
    // Closing b leaves nothing open and lets c in. The first close of c brings its second turn,
    // and the next one brings d.
    EXPECT_EQ(Changes(), "-b+c-c+c-c+d");
}

TEST_F(WindowsManagerTest, SingleClosesFromTheTopAndRunsThroughTheQueue) {
    a.Open();
    b.Open();
    c.OpenNext();
    c.OpenNext();
    Changes();
    d.OpenSingle();
    // b and a close from the top down, both turns of c pass, and d opens last.
    EXPECT_EQ(Changes(), "-b-a+c-c+c-c+d");
    EXPECT_EQ(manager.windowsOpened.size(), 1u);
    EXPECT_TRUE(manager.windowsWaitToOpen.empty());
}

TEST_F(WindowsManagerTest, SingleStopsAtAWindowThatRefusesToClose) {
    b.refusesToClose = true;
    for (Window* window : {&a, &b, &c}) window->Open();
    Changes();
    d.OpenSingle();
    // c closes, b refuses, and a below it is not reached. d opens all the same, which leaves a, b
    // and d.
    EXPECT_EQ(Changes(), "-c+d");
    EXPECT_EQ(manager.windowsOpened.size(), 3u);
}

TEST_F(WindowsManagerTest, SecondAlertTakesOverTheFirst) {
    auto& alert = Spawn<WindowAlert>();
    alert.textTitle = Spawn<Text>();
    alert.textMessage = Spawn<Text>();
    alert.buttonOk = Spawn<Button>();
    alert.Open("Title", "First", false, [&] { history += "first"; });
    EXPECT_FALSE(alert.buttonOk->gameObject().activeSelf());

    alert.Open("", "Second", true, [&] { history += "second"; });
    EXPECT_FALSE(alert.textTitle->gameObject().activeSelf());
    EXPECT_EQ(alert.textMessage->text(), "Second");
    // The second text has replaced the first together with its callback, and two clicks run that
    // callback once.
    alert.OnClickOk();
    alert.OnClickOk();
    EXPECT_EQ(Changes(), "second");
    EXPECT_TRUE(manager.windowsOpened.empty());
}

}  // namespace
}  // namespace Golf::UI
