/*
 * Base for the tests of single test scenes: it boots the game straight into a named scene and
 * turns controls and world points into screen points, whose colours can then be sampled.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/UiInspector.h"
#include "foundation/Namespaces.h"
#include "support/play/PlayTest.h"

namespace Golf {

class TestSceneTest : public Testing::PlayTest {
protected:
    // Throws if no control has this id, as value() does on an empty optional.
    static Vec2 PlaceOf(std::string_view id) { return UiInspector::FindControl(id).value().centre; }
    static Vec2 OnScreen(Vec3 point) { return Camera::main()->WorldToScreen(point); }

    void Open(std::string scene) {
        // Has to be set before Boot, which starts the game with these options.
        options.scene = std::move(scene);
        Boot();
        Step(0.2);
    }

    bool UntilShows(std::string_view text) {
        return StepUntil([&] { return Shows(text); });
    }

    // The colour that a new picture has at a screen point.
    Color ColorAt(Vec2 point) { return driver->graphics().Capture().At(int(point.x), int(point.y)); }
};

}  // namespace Golf
