/*
 * Registers the builders that create track parts, line trims and scenery islands under their
 * resource paths. A part's builder adds the component for its kind, then the child pieces with
 * empty meshes, and finally fits them to the record's sizes. The meshes of those pieces follow
 * later through the part's RebuildShape; only the marks on the start part bring their own.
 */
#include "course/track/TrackTemplates.h"

#include "course/art/Scenery.h"
#include "course/data/PartKind.h"
#include "course/data/TrackSkinData.h"
#include "course/track/Decoration.h"
#include "course/track/LineDecoration.h"
#include "course/track/PartMeshes.h"
#include "course/track/PartSizes.h"
#include "course/track/TemplateDataBase.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartLine.h"
#include "course/track/TrackPartStart.h"
#include "course/track/TrackPartTurn.h"
#include "course/track/TrackUnderGround.h"
#include "engine/physics/Collider.h"

namespace Golf::World {
namespace {

constexpr float QUARTER_TURN = 90;

constexpr Color TEE_PAINT = Color::White().WithAlpha(0.22f);
constexpr float TEE_RADIUS = 0.24f;
constexpr Vec2 START_LINE_SIZE{0.5f, 0.035f};
constexpr float START_LINE_DISTANCE = 0.32f;

// A piece whose mesh comes when the part has its size.
MeshRenderer& AddBlank(GameObject& parent, std::string name) {
    return AddMesh(parent, std::move(name), nullptr);
}

// `renderer_fix` is left unset, so TrackGround skips its filler steps for parts built here.
TrackGround& AddGround(GameObject& part) {
    GameObject& object = part.AddChild("Ground");
    auto& ground = object.AddComponent<TrackGround>();
    AddBlank(object, "Surface");
    ground.renderer_line = AddBlank(object, "Edge");
    ground.wallShade = AddBlank(object, "WallShade");
    ground.BackPoint = object.AddChild("BackPoint");
    ground.FrontPoint = object.AddChild("FrontPoint");
    return ground;
}

TrackBoundsList& AddBounds(GameObject& part) {
    GameObject& object = part.AddChild("Bounds");
    // Walls stand inside the part's edge; `outward` is (x, z).
    const auto place = [](TrackBound& wall, Vec2 outward) {
        // Moves the piece inwards by half a wall's thickness, so that its outer face meets the
        // part's edge.
        wall.PositionOffset = Vec3(outward.x, 0, outward.y) * (-WALL / 2);
        wall.SetSize(WALL, WALL, WALL);
    };
    // Side i lies between corners i and i + 1, so SIDE_TYPES and CORNER_SIGNS must keep matching
    // orders. The mean of the two corners points out of the side: (-1, -1) and (1, -1) give (0,
    // -1). The remainder leads the last side back to the first corner.
    for (int i = 0; i < PartLayout::SIDES; ++i) {
        const Vec2 corner = PartLayout::CORNER_SIGNS[i];
        const Vec2 outward = (corner + PartLayout::CORNER_SIGNS[(i + 1) % PartLayout::SIDES]) / 2.0f;
        place(AddBlank(object, "Side").gameObject().AddComponent<TrackBound>(PartLayout::SIDE_TYPES[i]), outward);
        place(AddBlank(object, "Corner").gameObject().AddComponent<TrackBoundCorner>(corner), corner);
    }
    auto& bounds = object.AddComponent<TrackBoundsList>();
    bounds.innerWalls = AddBlank(object, "InnerWalls");
    bounds.colliders = object.AddChild("Colliders");
    // Comes after all walls, corners and the two extra children have been added.
    bounds.Init();
    return bounds;
}

TrackUnderGround& AddUnderGround(GameObject& part) {
    GameObject& object = AddBlank(part, "UnderGround").gameObject();
    // The depth is set once here, because TrackUnderGround::SetSize changes only width and length
    // and keeps the vertical scale it finds.
    object.transform().SetLocalScale({1, PartMeshes::BODY_DEPTH, 1});
    // Its top stays below the floor, where no query for the floor can meet it first.
    object.AddComponent<BoxCollider>(Vec3(1, 0.5f, 1), Vec3(0, -0.25f, 0));
    auto& underground = object.AddComponent<TrackUnderGround>();
    underground.keel = AddBlank(object, "Keel");
    underground.pillars = AddBlank(object, "Pillars");
    return underground;
}

// Serves both a part's own line and the separate line templates.
LineDecoration& BuildLine(GameObject& object, LineDecorationType type) {
    AddBlank(object, "Stripe");
    return object.AddComponent<LineDecoration>(type);
}

void AddTee(GameObject& part) {
    const auto paint = [&](std::string name, Outline outline, float z) -> GameObject& {
        // The outline is captured by value, since a lazy mesh may be built after this function has
        // returned.
        const MeshPtr mesh = Mesh::Lazy([=](MeshBuilder& builder) { builder.Flat(outline, PAINT_LIFT, TEE_PAINT); });
        return AddMesh(part, std::move(name), mesh, {0, TrackPartBase::FLOOR_HEIGHT, z}).gameObject();
    };
    paint("StartPad", Outlines::Circle(TEE_RADIUS), 0).AddComponent<StartPad>();
    paint("StartLine", Outlines::Rectangle(START_LINE_SIZE), START_LINE_DISTANCE).AddComponent<StartLine>();
}

// Anything that is neither a start nor a turn becomes a TrackPartLine, slopes included.
TrackPartBase& AddPartOfKind(GameObject& object, const PartKind& kind) {
    if (kind.type == TrackPartType::Start) return object.AddComponent<TrackPartStart>(kind.NewRecord());
    if (!IsTurn(kind.type)) return object.AddComponent<TrackPartLine>(kind.NewRecord());
    auto& turn = object.AddComponent<TrackPartTurn>(kind.NewRecord());
    // Added to the yaw of the part before: after a yaw of 90, a left turn ends at 0 and a right
    // turn at 180.
    turn.Angle = kind.type == TrackPartType::TurnLeft ? -QUARTER_TURN : QUARTER_TURN;
    return turn;
}

// The order matters. The type must be set before the outer walls are chosen and the pieces are
// fitted, since both read it, and the pieces must exist before either step.
void BuildPart(GameObject& object, const PartKind& kind) {
    TrackPartBase& part = AddPartOfKind(object, kind);
    part.type = kind.type;
    part.partName = kind.partName;
    part.ground = AddGround(object);
    part.bounds = AddBounds(object);
    part.underground = AddUnderGround(object);
    part.line = BuildLine(object.AddChild("Line"), LineTypeFor(kind.partName));
    if (kind.type == TrackPartType::Start) AddTee(object);
    // Comes before the fitting, because the floor's extent depends on which walls are shown.
    if (auto* turn = dynamic_cast<TrackPartTurn*>(&part)) turn->ShowOuterWalls();
    // No neighbours are linked yet, so only the part's own pieces are fitted.
    part.UpdateSizeAndPosition(false);
    part.CheckLayers();
}

void BuildIsland(GameObject& object, TrackSkinType skin, const TrackSkinData::DecorationPrefab& prefab) {
    auto& decoration = object.AddComponent<Decoration>();
    decoration.data.id = prefab.id;
    decoration.skinType = skin;
    decoration.size = prefab.size;
    // Gives each pair of variant and size its own seed while variants stay between 0 and
    // ISLAND_VARIANTS - 1. With three variants, variant 1 of size 2 would get 7.
    const int seed = prefab.variant + Art::ISLAND_VARIANTS * static_cast<int>(prefab.size);
    Art::AddIsland(object, skin, prefab.variant, RadiusOf(prefab.size), seed);
}

}  // namespace

// Only registers; the objects are filled when a builder is run.
void RegisterTrackTemplates() {
    for (const PartKind& kind : PartKind::all()) {
        // The builder keeps a reference to `kind`, so the collection behind PartKind::all() must
        // outlive the registration.
        Resources::Register(fmt::format("{}/[TrackPart] {}", PATH_TRACK_PARTS, kind.id),
                            [&kind](GameObject& object) { BuildPart(object, kind); });
    }
    for (const char* name : {"Line", "Rounded", "Edged"}) {
        // Capturing the bare pointer is enough, as string literals live as long as the program.
        Resources::Register(fmt::format("{}{}", PATH_LINES, name),
                            [name](GameObject& object) { BuildLine(object, LineTypeFor(name)); });
    }
    for (const TrackSkinData& skin : TrackSkinData::all()) {
        for (const TrackSkinData::DecorationPrefab& prefab : skin.DecorationPrefabs) {
            // The skin type and the prefab are copied into the builder, which therefore does not
            // depend on the loop's variables.
            Resources::Register(DecorationPath(prefab.id),
                                [type = skin.type, prefab](GameObject& object) { BuildIsland(object, type, prefab); });
        }
    }
}

}  // namespace Golf::World
