/*
 * Renders small scenes and reads back the colours of single points to check lighting, shadows,
 * batching, draw order and interface images. Still meshes are merged into batches after some
 * frames, so many tests first add a crowd of blocks and draw until that has happened. They then
 * change one thing and expect the very next picture to show it. Points are given in world space,
 * and a check looks at whatever the camera sees there.
 */
#include "support/DrawingTest.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

using Testing::LooksLike;
using testing::Not;

constexpr Color GREEN = Color::Hex(0x7FD63F);
constexpr Color RED = Color::Hex(0xFF4A4A);
constexpr int FRAMES_TO_BATCH = 15;

// The box stands on its origin: it reaches 0.2 to each side and from 0 to 0.4 in height, which is
// why tests sample its top at y = 0.4.
MeshPtr Block(Color color) {
    return Mesh::Lazy([=](MeshBuilder& builder) { builder.Box({}, {0.4f, 0.4f, 0.4f}, color); });
}

class Drawing : public Testing::DrawingTest {
protected:
    MeshRenderer& AddFloor(Vec3 centre = {}) {
        const auto recipe = [](MeshBuilder& builder) { builder.Flat(Outlines::Rectangle({2.4f, 2.4f}), 0, GREEN); };
        return AddMesh(world, "Floor", Mesh::Lazy(recipe), centre);
    }

    // Enough of them to be worth a static batch.
    void AddCrowd() {
        // Ten blocks to a row, half a unit apart: i = 57 stands at x = 7 * 0.5 - 2 = 1.5 and z = 5
        // * 0.5 + 2 = 4.5. The rows start at z = 2, beyond the floor's edge at 1.2, so they do not
        // cover the sampled points.
        for (int i = 0; i < 200; ++i) AddMesh(world, "Crowd", Block(RED), {i % 10 * 0.5f - 2, 0, i / 10 * 0.5f + 2});
    }

    // Where the shadow of a block's upper right edge ends, less a margin.
    static Vec3 ShadowOf(Vec3 block) { return block + Vec3(0.35f, 0, 0.05f); }
};

TEST_F(Drawing, ASunlitFloorShowsItsExactColourAndAShadowIsTinted) {
    // Blue is dimmed much less than red and green, so the shadow must keep over 75% of the floor's
    // blue but under 60% of its green.
    Environment::current().shade = {0.5f, 0.5f, 0.9f};
    AddFloor();
    AddMesh(world, "Block", Block(RED));

    EXPECT_THAT(ColorAt({-0.6f, 0, 0}), LooksLike(GREEN));
    EXPECT_THAT(ColorAt({0, 0.4f, 0}), LooksLike(RED));
    const Color shadow = ColorAt(ShadowOf({}));
    EXPECT_LT(shadow.g / GREEN.g, 0.6f);
    EXPECT_GT(shadow.b / GREEN.b, 0.75f);
}

TEST_F(Drawing, WhatSinksBelowTheDeckMeltsIntoTheSky) {
    const Vec3 deep{0, -2.6f, 2};
    // The sky is sampled at this point before the floor covers it.
    const Color sky = ColorAt(deep);
    AddFloor(deep);
    EXPECT_THAT(ColorAt(deep), LooksLike(sky));
    // With the deck lowered to the floor the colour returns, so the fading depends on depth below
    // the deck, not on height itself.
    Environment::current().deckHeight = deep.y;
    EXPECT_THAT(ColorAt(deep), LooksLike(GREEN));
}

TEST_F(Drawing, EdgesAreSmooth) {
    // A slight turn makes the edges cross the pixel grid at a slant, where hard steps would show.
    AddFloor().transform().SetEulerAngles({0, 10, 0});
    Environment::current() = {.skyTop = RED, .skyMiddle = RED, .skyBottom = RED};
    const Screenshot shot = graphics.Capture();
    int blended = 0;
    for (int y = 0; y < shot.height / 2; ++y) {
        // Counts pixels whose red is near the middle between floor and sky. Those are about 0.5
        // and 1, so the accepted range of roughly 0.6 to 0.9 contains neither pure colour.
        for (int x = 0; x < shot.width; ++x) blended += std::abs(shot.At(x, y).r - (RED.r + GREEN.r) / 2) < 0.15f;
    }
    EXPECT_GT(blended, 200);
}

TEST_F(Drawing, StillMeshesAreBatchedAndEveryChangeToOneShowsAtOnce) {
    AddFloor();
    AddCrowd();
    MeshRenderer& block = AddMesh(world, "Block", Block(RED));
    const Vec3 top{0, 0.4f, 0};
    const Vec3 aside{-0.8f, 0, -0.5f};
    DrawFrames(FRAMES_TO_BATCH);
    // Over 200 meshes in fewer than 20 calls proves that batching took place; without that, the
    // checks below would say nothing about batched meshes.
    EXPECT_LT(graphics.drawCalls(), 20);
    EXPECT_THAT(ColorAt(ShadowOf({})), Not(LooksLike(GREEN)));

    block.transform().SetPosition(aside);
    // With the block gone, the line of sight through its former top meets the floor behind it.
    EXPECT_THAT(ColorAt(top), LooksLike(GREEN));
    EXPECT_THAT(ColorAt(ShadowOf({})), LooksLike(GREEN));
    EXPECT_THAT(ColorAt(ShadowOf(aside)), Not(LooksLike(GREEN)));

    block.transform().SetPosition({});
    // Another crowd gives reason to build a batch again, so the next change also meets a batched
    // block.
    AddCrowd();
    DrawFrames(FRAMES_TO_BATCH);
    block.material.color = {0, 1, 1};
    // The material's colour multiplies the mesh's own, so cyan takes the red out of the block and
    // leaves its weaker green and blue.
    EXPECT_THAT(ColorAt(top), LooksLike(RED * block.material.color));

    AddCrowd();
    DrawFrames(FRAMES_TO_BATCH);
    block.SetEnabled(false);
    EXPECT_THAT(ColorAt(top), LooksLike(GREEN));
    block.SetEnabled(true);
    EXPECT_THAT(ColorAt(top), Not(LooksLike(GREEN)));
}

TEST_F(Drawing, AWorldThatStandsStillIsNotDrawnAgain) {
    AddFloor();
    AddCrowd();
    DrawFrames(FRAMES_TO_BATCH);
    const int standingStill = graphics.drawCalls();
    // Switching the world off gives the call count of a frame without it. An equal count shows
    // that the still frame before drew none of it.
    world.SetActive(false);
    DrawFrames(2);
    EXPECT_EQ(graphics.drawCalls(), standingStill);

    world.SetActive(true);
    DrawFrames(1);
    // Coming back into view must cause a fresh drawing, not reuse the picture of the empty world.
    EXPECT_GT(graphics.drawCalls(), standingStill);
    EXPECT_THAT(ColorAt({-0.6f, 0, 0}), LooksLike(GREEN));
}

TEST_F(Drawing, AFaceThatTheSunComesRoundToIsLitAtOnce) {
    AddFloor();
    AddCrowd();
    AddMesh(world, "Block", Block(RED));
    const Vec3 front{0, 0.2f, -0.2f};
    // The sun stands behind the block, so the sampled front face, which looks towards negative z,
    // gets no direct light.
    Environment::current().sun = glm::normalize(Vec3(0, 0.8f, 0.6f));
    // A travelling camera draws every frame, and the still meshes are batched.
    for (int i = 0; i < FRAMES_TO_BATCH; ++i) {
        camera.transform().SetPosition({0, 0, i * 0.001f});
        DrawFrames(1);
    }
    const Color shaded = ColorAt(front);

    // Only the sign of z changes, so height and strength stay equal and the gain in red comes from
    // the face now being lit. Batches that left out faces turned away from the old sun would fail
    // here.
    Environment::current().sun = glm::normalize(Vec3(0, 0.8f, -0.6f));
    EXPECT_GT(ColorAt(front).r, shaded.r + 0.1f);
}

TEST_F(Drawing, AMovingThingLeavesNoShadowBehindAndWipesNoneOut) {
    const Vec3 still{-0.8f, 0, -0.5f};
    AddFloor();
    AddCrowd();
    AddMesh(world, "Still", Block(RED), still);
    DrawFrames(FRAMES_TO_BATCH);

    // The mover joins after the batch was built, so its shadow has to be combined with those of
    // the still meshes.
    Transform& mover = AddMesh(world, "Mover", Block(RED)).transform();
    EXPECT_THAT(ColorAt(ShadowOf({})), Not(LooksLike(GREEN)));
    // Both blocks now share one place and one shadow. When the mover leaves again, the shadow of
    // the still block must remain.
    mover.SetPosition(still);
    EXPECT_THAT(ColorAt(ShadowOf({})), LooksLike(GREEN));
    mover.SetPosition({});
    EXPECT_THAT(ColorAt(ShadowOf(still)), Not(LooksLike(GREEN)));
}

TEST_F(Drawing, ShadowsFollowTheCameraAlongALongCourse) {
    const Vec3 far{30, 0, -40};
    AddFloor(far);
    AddMesh(world, "Block", Block(RED), far);
    AddCrowd();
    DrawFrames(FRAMES_TO_BATCH);
    // The camera was near the origin while the frames were drawn and now jumps 50 units, so
    // shadows prepared around its old place do not reach this block.
    camera.transform().SetPosition(far);
    EXPECT_THAT(ColorAt(far + Vec3(-0.6f, 0, 0)), LooksLike(GREEN));
    EXPECT_THAT(ColorAt(ShadowOf(far)), Not(LooksLike(GREEN)));
}

TEST_F(Drawing, QueuesDecideWhatHidesWhat) {
    AddFloor();
    MeshRenderer& block = AddMesh(world, "Block", Block(RED));
    const Vec3 top{0, 0.4f, 0};
    // Going on along the camera's view keeps the same pixel but lies deeper, so the block hides
    // the disc by depth.
    const Vec3 behind = top + camera.transform().forward() * 0.4f;
    SpriteRenderer& disc = AddSprite(world, "Disc", "effects/circle", {0.1f, 0.1f});
    disc.transform().SetPosition(behind);
    EXPECT_THAT(ColorAt(top), LooksLike(RED));

    // In the overlay queue the disc shows although it is still behind the block.
    disc.material.renderQueue = Material::OVERLAY_QUEUE;
    EXPECT_THAT(ColorAt(top), LooksLike(Color::White()));

    disc.SetEnabled(false);
    block.material.renderQueue = Material::SEE_THROUGH_QUEUE;
    // A see-through block lets the floor show: the result is 35% block and 65% floor.
    EXPECT_THAT(ColorAt(top), LooksLike(Lerp(GREEN, RED, 0.35f)));
}

TEST_F(Drawing, ALineRunsThroughItsPoints) {
    auto& line = world.AddComponent<LineRenderer>();
    line.positions = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    line.material.color = RED;
    // This is the middle of the second segment. The origin, checked next, lies on the straight
    // line between the two ends, which must stay empty.
    EXPECT_THAT(ColorAt({0.5f, 0, 0.5f}), LooksLike(RED));
    EXPECT_THAT(ColorAt({0, 0, 0}), Not(LooksLike(RED)));
}

TEST_F(Drawing, APortraitShowsUprightInTheInterfaceOverWhatLiesBehind) {
    AddFloor();
    GameObject& picture = GameObject::Create("Canvas").AddComponent<Canvas>().gameObject().AddChild("Picture");
    picture.AddComponent<RectTransform>().SetSizeDelta({400, 400});
    picture.AddComponent<Image>().sprite = Portrait(Block(RED), View::Orbit({}, 45, 0, 0.5f, {1, 1}), {});
    StepFrames();

    const Screenshot shot = graphics.Capture();
    // The block stands above the point the portrait looks at, so it fills the picture above the
    // centre at y = 480. Below the centre the picture is clear and shows the floor; upside down,
    // the two would change places.
    EXPECT_THAT(shot.At(270, 480 + 56), LooksLike(RED));
    EXPECT_THAT(shot.At(270, 480 - 56), LooksLike(GREEN));
}

TEST_F(Drawing, AScreenshotThatCannotBeWrittenIsAnError) {
    EXPECT_THROW(graphics.SavePng("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
