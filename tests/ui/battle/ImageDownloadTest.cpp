/*
 * Downloads pictures from a scripted server into an Image and checks which callback runs and what
 * sprite is left. Both callbacks write into the outcomes list, and Settle has to follow a download
 * before its result is read.
 */
#include <gmock/gmock.h>

#include "platform/net/Base64.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"
#include "ui/battle/players/ImageDownloadExtension.h"

namespace Golf::UI {
namespace {

using namespace ImageDownloadExtension;

class ImageDownloadTest : public Testing::EngineTest {
protected:
    static std::string OnePixel() {
        return *Platform::Base64::Decode(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
    }

    void Download(const std::string& url) {
        DownloadImage(
            image, url, [this](const Sprite&) { outcomes.push_back("loaded"); },
            [this](const std::string&) { outcomes.push_back("failed"); }, fallback);
    }

    void Settle() {
        Platform::Lockstep::Settle();
        Step(0.1);
    }

    Testing::ScriptedServer server;
    Handle<Image> image = Spawn<Image>();
    Sprite fallback = "avatars/default";
    std::vector<std::string> outcomes;
};

TEST_F(ImageDownloadTest, ShowsThePicture) {
    server.WillAnswer(200, OnePixel());
    Download(server.url() + "/me.png");
    Settle();
    EXPECT_THAT(outcomes, testing::ElementsAre("loaded"));
    EXPECT_EQ(image->sprite.Load().width, 1);
}

TEST_F(ImageDownloadTest, AnythingElseShowsTheFallback) {
    server.WillAnswer(404, OnePixel());
    server.WillAnswer(200, "not a picture");
    // This body begins with a valid picture, but the spaces alone fill the limit, so the whole is
    // over it by the picture's size.
    server.WillAnswer(200, OnePixel() + std::string(MAX_PICTURE_BYTES, ' '));
    const std::string address = server.url() + "/me.png";
    // The first three requests use up the scripted answers in order; the last two addresses have
    // to fail without one.
    for (const std::string& url : {address, address, address, std::string("file:///http.png"), std::string()}) {
        // Cleared so that the fallback of the round before can't pass for this round's.
        image->sprite = {};
        Download(url);
        Settle();
        EXPECT_THAT(std::exchange(outcomes, {}), testing::ElementsAre("failed")) << url;
        EXPECT_EQ(image->sprite, fallback) << url;
    }
}

TEST_F(ImageDownloadTest, ALateAnswerTouchesNeitherANewerPictureNorADestroyedImage) {
    server.WillAnswer(200, OnePixel());
    Download(server.url() + "/last-opponent.png");
    // The empty address shows the fallback at a time when the first picture is still awaited; that
    // picture must not replace it.
    Download("");
    Settle();
    EXPECT_EQ(image->sprite, fallback);

    server.WillAnswer(200, OnePixel());
    Download(server.url() + "/me.png");
    DestroyImmediate(image->gameObject());
    Settle();
    // The one entry comes from the empty address above: neither good answer may report success, as
    // one was overtaken and the other lost its image.
    EXPECT_THAT(outcomes, testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace Golf::UI
