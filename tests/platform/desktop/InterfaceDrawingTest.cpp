/*
 * Draws graphics on a canvas and checks the colours of single pixels in the captured frame. The
 * fixture lays a black plate under everything, so a place that nothing covers reads black. Tests
 * add graphics under the root and may change them between reads, so later checks build on the
 * state that earlier ones left.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Plate.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/DrawingTest.h"

namespace Engine {
namespace {

using Testing::LooksLike;

constexpr Color BLACK{0, 0, 0};
constexpr Color PURE_RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

// A black canvas; places are canvas units from its middle.
class InterfaceDrawing : public Testing::DrawingTest {
protected:
    InterfaceDrawing() {
        root.AddComponent<Canvas>();
        root.AddComponent<Plate>().layers = {{{.fill = BLACK}, {}}};
    }

    template <class T>
    static T& Add(GameObject& parent, Vec2 size) {
        return RectTransform::Of(parent.AddChild("Graphic")).SetSizeDelta(size).gameObject().AddComponent<T>();
    }

    Color At(float x, float y) {
        // Two canvas units make one pixel and pixel (270, 480) is the middle, so (-150, 0) reads
        // pixel (195, 480). Each call captures anew and so sees changes made since the last one.
        return graphics.Capture().At(270 + static_cast<int>(x / 2), 480 + static_cast<int>(y / 2));
    }

    // Red in its top quarter, blue below.
    static Sprite Flag(int side) {
        Picture picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) picture.At(x, y)[y < side / 4 ? 0 : 2] = picture.At(x, y)[3] = 255;
        }
        return Sprite::FromPicture(std::move(picture));
    }

    GameObject& root = GameObject::Create("Canvas");
};

TEST_F(InterfaceDrawing, PlateIsRoundedGradedFadedAndClipped) {
    auto& mask = Add<RectMask>(root, {1000, 1000});
    auto& plate = Add<Plate>(mask.gameObject(), {400, 400});
    plate.layers = {{{.fill = {PURE_RED, BLUE}, .radius = 100}, {}}};
    EXPECT_THAT(At(0, 196), LooksLike(PURE_RED));
    EXPECT_THAT(At(0, -198), LooksLike(BLUE));
    // The corner's circle is centred on (100, 100), about 122 units from here, so a radius of 100
    // leaves this place uncovered.
    EXPECT_THAT(At(186, 186), LooksLike(BLACK));

    plate.layers = {{{.fill = PURE_RED, .radius = 100, .stroke = 20}, {}}};
    mask.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    mask.rectTransform().SetSize({1000, 300});
    EXPECT_THAT(At(190, 0), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(At(170, 0), LooksLike(BLACK));
    // The ring spans 180 to 200 units from the middle, but the mask now ends at 150.
    EXPECT_THAT(At(0, 190), LooksLike(BLACK));
}

TEST_F(InterfaceDrawing, ImageIsFittedSlicedOrPartlyFilled) {
    auto& image = Add<Image>(root, {400, 800});
    image.sprite = Flag(64);
    // The square picture keeps its shape in the tall box and covers 400 by 400, so its red spans
    // 100 to 200 and 250 lies outside.
    EXPECT_THAT(At(0, 150), LooksLike(PURE_RED));
    EXPECT_THAT(At(0, 250), LooksLike(BLACK));

    image.fillAmount = 0.25f;
    EXPECT_THAT(At(-150, 0), LooksLike(BLUE));
    EXPECT_THAT(At(-50, 0), LooksLike(BLACK));
    image.fillMethod = FillMethod::Radial;
    EXPECT_THAT(At(180, 180), LooksLike(PURE_RED));
    EXPECT_THAT(At(180, -20), LooksLike(BLACK));

    image.fillAmount = 1;
    image.slices = Insets::All(20);
    // Slicing fills the whole box: the top 20 units show the picture's first 20 rows, so 10 units
    // down is still red, while 30 units down is in the blue, stretched middle.
    EXPECT_THAT(At(0, 390), LooksLike(PURE_RED));
    EXPECT_THAT(At(0, 370), LooksLike(BLUE));
}

TEST_F(InterfaceDrawing, TextHasItsOutlineAroundIt) {
    auto& text = Add<Text>(root, {1000, 1000});
    text.SetStyle({.size = 600});
    text.SetText("I");
    text.color = PURE_RED;
    text.outline = BLUE;
    EXPECT_THAT(At(0, 200), LooksLike(PURE_RED));
    EXPECT_THAT(At(0, 250), LooksLike(BLUE));
    EXPECT_THAT(At(0, -295), LooksLike(BLUE));
    EXPECT_THAT(At(0, 295), LooksLike(BLACK));
}

TEST_F(InterfaceDrawing, MoreThanTheAtlasHoldsStillShowsInOneFrame) {
    for (int i = 0; i < 6; ++i) {
        auto& image = Add<Image>(root, {1800, 1800});
        image.sprite = Flag(900);
        image.rectTransform().SetAnchoredPosition({0, -200.f * static_cast<float>(i)});
    }
    Add<Image>(root, {100, 100}).sprite = "no/such_picture";
    // Only the first picture reaches this high; the second ends at 700.
    EXPECT_THAT(At(0, 800), LooksLike(PURE_RED));
    EXPECT_THAT(At(0, -700), LooksLike(BLUE));
    EXPECT_THAT(log.TakeFaults(), testing::ElementsAre("No picture named no/such_picture"));
    EXPECT_FALSE(Sprite::Decode("<html>not found</html>"));
}

}  // namespace
}  // namespace Engine
