/*
 * Builds two scenes around one component, which compiles a tiny course from text, instantiates it
 * under itself and hangs a ball on it. The drawing scene steps that component through its worlds
 * and shows the name of the current one. The frame rate scene keeps the first world and lets a
 * script turn the whole piece about a pivot.
 */
#include "app/scenes/test/CourseScenes.h"

#include "app/scenes/test/TestSceneKit.h"
#include "course/art/BallArt.h"
#include "course/authoring/plan/CoursePlan.h"
#include "course/ball/Ball.h"
#include "course/data/TrackTemplate.h"
#include "course/track/TrackConstructor.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/toolbox/testScript.h"

namespace Golf::App {
namespace {

using World::TrackConstructor;

// The piece and its ball, in one world after another.
class CoursePiece final : public Component {
public:
    void Awake() override { Show(); }

    void OnPressNextWorld() {
        // Wraps around the list: from Snow, (3 + 1) % 4 gives 0, which is Grass again.
        world = (world + 1) % WORLDS.size();
        Show();
    }
    std::string worldName() const { return EnumName(WORLDS[world]); }

private:
    static constexpr std::array WORLDS{TrackSkinType::Grass, TrackSkinType::Sand, TrackSkinType::Canyon,
                                       TrackSkinType::Snow};
    static constexpr float FLOOR_HEIGHT = 0.1f;

    void Show() {
        // On the first call there is no track yet. Later the old one goes at once, so that two
        // never stand in the same place, and its ball goes with it as a child.
        if (track) DestroyImmediate(track->gameObject());
        World::TrackData course = World::CoursePlan::Compile("start; finish");
        // The skin has to be set before the course is moved into the template.
        course.skin = WORLDS[world];
        track = World::TrackTemplate(std::move(course)).Instantiate(&gameObject());
        // Lifts the centre of the ball by its radius above the floor, so that it rests on the
        // surface instead of sinking in.
        AddMesh(track->gameObject(), "Ball", Art::Ball(), Axis::UP * (FLOOR_HEIGHT + World::Ball::RADIUS));
        Log::Info("[DEMO] World: {}", worldName());
    }

    Handle<TrackConstructor> track;
    std::size_t world = 0;
};

// Between the tee and the hole.
constexpr Vec3 PIECE_CENTRE{0, 0, -0.8f};

CoursePiece& AddCoursePiece() {
    AddTestCamera(PIECE_CENTRE, 45, 215, 6.4f);
    return GameObject::Create("Course").AddComponent<CoursePiece>();
}

}  // namespace

void BuildDrawingScene() {
    CoursePiece& piece = AddCoursePiece();
    const Node screen = AddTestScreen("Drawing");
    KeepShowing(AddStatusBar(screen), [&piece] { return "World: " + piece.worldName(); });
    screen.Button(Theme::GREEN, 560, 140, "Next world").Bottom(0, 192).OnClick(HANDLER(piece, OnPressNextWorld));
}

void BuildFrameRateScene() {
    auto& script = GameObject::Create("Pivot").AddComponent<GolfTesting::testScript>();
    // The camera aims at this same point, so the piece turns in the middle of the view and not
    // around its own origin.
    script.transform().SetPosition(PIECE_CENTRE);
    script.rotateAround = script.gameObject();
    script.ToRotate = AddCoursePiece().gameObject();
    script.Speed = 60;

    const Node screen = AddTestScreen("Frames a second");
    script.fps = screen.DarkBar(260, 140).Top(0, 310).Label("", 92);
    const Node buttons = screen.Row().Bottom(0, 192);
    WhileHeld(buttons.IconButton(Theme::BLUE, 160, "glyphs/arrow_left"), HANDLER(script, RotateAroundLeft));
    buttons.Chip(400, 90).Label("Hold to turn", 44);
    WhileHeld(buttons.IconButton(Theme::BLUE, 160, "glyphs/arrow_right"), HANDLER(script, RotateAroundRight));
}

}  // namespace Golf::App
