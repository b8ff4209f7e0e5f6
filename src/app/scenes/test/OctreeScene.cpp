/*
 * Shows an octree and the search for a ball that moves through it. The controls move the ball
 * every frame, and their buttons write the depth and the search switch straight into the
 * visualizer. The status bar reads the outcome back from there, so the visualizer holds the shared
 * state and the controls keep only a handle to it.
 */
#include "app/scenes/test/OctreeScene.h"

#include "app/scenes/test/TestSceneKit.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/toolbox/OctreeVisualizer.h"

namespace Golf::App {
namespace {

using HelpUtilities::OctreeVisualizer;

class OctreeControls final : public Component {
public:
    Handle<OctreeVisualizer> visualizer;

    // Stops at 0, where a further press changes nothing.
    void OnPressCoarser() { visualizer->depth = std::max(visualizer->depth - 1, 0); }
    // Each step splits every leaf into eight, so the depth is capped before the tree grows too
    // heavy to draw.
    void OnPressFiner() { visualizer->depth = std::min(visualizer->depth + 1, DEEPEST); }
    void OnPressFind() { visualizer->UpdateGizmo = !visualizer->UpdateGizmo; }

    // The found leaf is reported only while the search is on; otherwise an old result could pass
    // for a current one.
    std::string Describe() const {
        const HelpUtilities::OctreeNode leaf = visualizer->foundNode();
        const std::string found = leaf.IsFound() ? fmt::format("Leaf at {}", leaf.position) : "No leaf holds the ball";
        return fmt::format("Depth {}\n{}", visualizer->depth, visualizer->UpdateGizmo ? found : "Not looking");
    }

    // The place follows from the total time and is not added up frame by frame, so the path does
    // not depend on the frame rate. A round takes 360 / 20 = 18 seconds, while the height swings
    // between -1.8 and 1.8 about every 6.3 seconds.
    void Update() override {
        const auto time = static_cast<float>(Time::time());
        const Vec3 lift = Axis::UP * (std::sin(time) * BOB);
        visualizer->objectToFind->transform().SetPosition(YawToDirection(START_YAW + time * TURN_SPEED) * ORBIT + lift);
    }

private:
    static constexpr int DEEPEST = 3;  // 4096 leaves
    // Past the middle of each side of the cube, but not past its corners.
    static constexpr float ORBIT = 2.6f;
    static constexpr float BOB = 1.8f;
    static constexpr float START_YAW = 210;
    static constexpr float TURN_SPEED = 20;
};

}  // namespace

void BuildOctreeScene() {
    UsePlainSky(Theme::DARK_BAR);
    AddTestCamera({}, 25, 33, 14);

    GameObject& tree = GameObject::Create("Octree");
    auto& visualizer = tree.AddComponent<OctreeVisualizer>();
    auto& ball = AddSprite(tree, "Ball", "icons/ball", Vec2(0.4f));
    // Drawn in the overlay queue, so that the tree around the ball does not cover it.
    ball.material.renderQueue = Material::OVERLAY_QUEUE;
    // The controls reach the ball through this handle as well, so it must be set before their
    // first Update.
    visualizer.objectToFind = ball.gameObject();
    visualizer.UpdateGizmo = true;
    auto& controls = tree.AddComponent<OctreeControls>();
    controls.visualizer = visualizer;

    const Node screen = AddTestScreen("Octree");
    KeepShowing(AddStatusBar(screen, 160), [&controls] { return controls.Describe(); });
    const Node buttons = screen.Row().Bottom(0, 192);
    buttons.IconButton(Theme::BLUE, 140, "glyphs/minus").OnClick(HANDLER(controls, OnPressCoarser));
    buttons.Button(Theme::GREEN, 480, 140, "Find the ball").OnClick(HANDLER(controls, OnPressFind));
    buttons.IconButton(Theme::BLUE, 140, "glyphs/plus").OnClick(HANDLER(controls, OnPressFiner));
}

}  // namespace Golf::App
