/*
 * Builds the bodies of the plain obstacles and the teleport. Registration ties an id to an
 * assemble function, which runs only when the item's body is made and so can read the item's
 * record. Rhombs and spheres are solids that knock; crystals, teleports, pads and springboards are
 * triggers that a ball passes into, told apart by a tag or by a component on the trigger.
 */
#include "app/templates/items/ItemTemplates.h"

#include "app/templates/items/ItemKit.h"
#include "course/art/Effects.h"
#include "course/art/ObstacleArt.h"
#include "course/art/SurfaceArt.h"
#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/JumpPlatform.h"
#include "course/items/obstacles/Teleport.h"
#include "course/props/DirectionalPlatformColor.h"
#include "course/props/MoveTexture.h"
#include "engine/core/EnumName.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"

namespace Golf::App {
namespace {

using namespace World;

constexpr float CRYSTAL_RADIUS = 0.08f;
constexpr float CRYSTAL_SPACING = 0.2f;
constexpr float CRYSTAL_HEIGHT = 0.22f;
constexpr float TELEPORT_MOUTH = 0.13f;  // the ball must be on the swirl, not only brush the rim
constexpr float SWIRL_TURN_TIME = 2.4f;
// A plate's trigger is so flat that only a ball with its centre nearly over the plate touches it.
constexpr float PLATE_HEIGHT = 0.005f;
// Pads and springboards lead the way that a part does, towards -z; their art points the other way.
constexpr Vec3 ABOUT_FACE{0, 180, 0};

// `size.x`: from corner to corner.
void AssembleRhomb(const ObstacleBase& item, GameObject& body) {
    // A size of 0.5 from corner to corner gives a radius of 0.25, used for both the collider and
    // the mesh so that they match. The circle of four points is the rhomb's outline.
    const float radius = SizeOf(item, Vec2(0.5f)).x / 2;
    AddKnock(AddSolid<HullCollider>(body, GameLayer::OBSTACLE_ID, PhysicsMaterial::Wall(),
                                    Prism(Outlines::Circle(radius, 4), 0, SOLID_HEIGHT)),
             &AddMesh(body, "Look", Art::Rhomb(radius)).gameObject());
}

// `size.x`: the diameter.
void AssembleSphere(const ObstacleBase& item, GameObject& body) {
    // The record holds a diameter, so the usual 0.32 gives a radius of 0.16.
    const float radius = SizeOf(item, Vec2(0.32f)).x / 2;
    AddKnock(AddSolid<CylinderCollider>(body, GameLayer::OBSTACLE_ID, PhysicsMaterial::Wall(), radius, SOLID_HEIGHT,
                                        Axis::UP * (SOLID_HEIGHT / 2)),
             &AddMesh(body, "Look", Art::RoundBumper(radius)).gameObject());
}

// One, two or three clusters in a row along x. The shield breaks them one by one, so each shows on its own trigger.
void AssembleCrystals(const ObstacleBase& item, GameObject& body) {
    // Counts up from Spike_1, so Spike_3 gives 3. This holds only while the three values follow
    // one another in the enum.
    const int count = static_cast<int>(item.type) - static_cast<int>(ObstacleType::Spike_1) + 1;
    for (int i = 0; i < count; ++i) {
        // The look hangs below the trigger, so a cluster's collider and mesh move and disappear
        // together.
        GameObject& cluster = AddTrigger<CylinderCollider>(body, TagsConstantList::spike, CRYSTAL_RADIUS,
                                                           CRYSTAL_HEIGHT, Axis::UP * (CRYSTAL_HEIGHT / 2))
                                  .gameObject();
        // Centres the row on the item: three clusters get places -1, 0 and 1, so x is -0.2, 0 and
        // 0.2; two get -0.5 and 0.5, so x is -0.1 and 0.1.
        const float place = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        cluster.transform().SetLocalPosition(Axis::RIGHT * (place * CRYSTAL_SPACING));
        // The turn follows the place, so neighbouring clusters do not look like copies of each
        // other.
        AddMesh(cluster, "Look", Art::Crystals(1)).transform().SetLocalEulerAngles({0, place * 130, 0});
    }
}

// `link`: that of the other end; `variant`: its `ActionType`.
void AssembleTeleport(Teleport& teleport, GameObject& body) {
    // The number is cast as it stands, so the record must hold a valid `ActionType`.
    teleport.action = static_cast<Teleport::ActionType>(teleport.data.variant);
    // An exit is told from an entrance by its paler colour, its missing beam and a swirl that
    // turns the other way.
    const bool isExit = teleport.action == Teleport::ActionType::exit;
    const Color color = Color::Hex(isExit ? 0xC9B4F2 : 0xA468FF);
    AddTrigger<CylinderCollider>(body, TagsConstantList::teleport, TELEPORT_MOUTH, 0.2f);
    AddMesh(body, "Base", Art::TeleportBase(color));
    if (!isExit) AddMesh(body, "Beam", Art::TeleportBeam(color));

    GameObject& swirl = AddMesh(body, "Swirl", Art::TeleportSwirl()).gameObject();
    // One full turn, so the loop starts again without a visible jump.
    const Vec3 turn{0, isExit ? -360 : 360, 0};
    swirl.AddComponent<Animator>().KeepLookTime().Default(
        Clip().Rotation(swirl, {{0, Vec3(0)}, {SWIRL_TURN_TIME, turn}}).Looping());
    teleport.particle = Art::AddEffect(body, Art::Effect::Teleport);
}

// `variant`: the colour; `size`.
void AssemblePad(const ObstacleBase& item, GameObject& body) {
    const Vec2 size = SizeOf(item, {0.36f, 0.56f});
    auto& pad = body.AddComponent<DirectionalPlatformColor>();
    // The plate and the chevrons below take their colours from this same value, so the three
    // cannot disagree.
    pad.colorType = item.data.variant;
    AddTrigger<BoxCollider>(body, TagsConstantList::changeForce, Vec3(size.x, 2 * PLATE_HEIGHT, size.y));

    GameObject& plate = AddMesh(body, "Look", Art::PadPlate(size, pad.colorType)).gameObject();
    plate.transform().SetLocalEulerAngles(ABOUT_FACE);
    // Taking 0.09 off each side leaves a margin of 0.045 all round: a plate of 0.36 by 0.56 gets
    // chevrons of 0.27 by 0.47. As a child of the plate, the sprite shares its half turn.
    SpriteRenderer& chevrons = AddSprite(plate, "Chevrons", Art::CHEVRONS_SPRITE, size - 0.09f,
                                         SpriteRenderer::Facing::Up, Axis::UP * Art::PAD_CHEVRONS_HEIGHT);
    chevrons.material.color = Art::PadColor(pad.colorType);
    pad.moveTexture = plate.AddComponent<MoveTexture>();
    pad.moveTexture->sprite = chevrons;
}

// `size`.
void AssembleJump(const ObstacleBase& item, GameObject& body) {
    const Vec2 size = SizeOf(item, Vec2(0.4f));
    GameObject& board = AddMesh(body, "Look", Art::JumpPad(size)).gameObject();
    board.transform().SetLocalEulerAngles(ABOUT_FACE);
    // The board shoots up 0.09 in 0.07 seconds and has bounced to rest at 0.45.
    const Clip::Keys<Vec3> spring{
        {0, Vec3(0)}, {0.07f, {0, 0.09f, 0}, Ease::OutQuad}, {0.45f, Vec3(0), Ease::OutBounce}};

    // The trigger is a sibling of the board, so it stays on the floor while the board springs.
    auto& trigger = AddTrigger<BoxCollider>(body, "", Vec3(size.x, 2 * PLATE_HEIGHT, size.y));
    trigger.gameObject().AddComponent<JumpPlatform>().animator =
        board.AddComponent<Animator>().OnTrigger(JumpPlatform::SPRING_TRIGGER, Clip().Position(board, spring));
}

// The enumerator's name becomes the id and so part of the template's path; renaming one means that
// records and lookups must follow. The type is also passed to the item, where AssembleCrystals
// reads it.
void RegisterPlain(ObstacleType type, void (*assemble)(const ObstacleBase&, GameObject&)) {
    RegisterObstacle<ObstacleBase>(EnumName(type), assemble, type);
}

}  // namespace

void RegisterObstacleTemplates() {
    RegisterPlain(ObstacleType::Rhomb, AssembleRhomb);
    RegisterPlain(ObstacleType::Sphere, AssembleSphere);
    RegisterPlain(ObstacleType::Spike_1, AssembleCrystals);
    RegisterPlain(ObstacleType::Spike_2, AssembleCrystals);
    RegisterPlain(ObstacleType::Spike_3, AssembleCrystals);
    RegisterPlain(ObstacleType::DirectionalPlatform, AssemblePad);
    RegisterPlain(ObstacleType::JumpPlatform, AssembleJump);
    // Teleport needs its own class here, because its assemble function fills in fields that
    // ObstacleBase does not have.
    RegisterObstacle<Teleport>("Teleport", AssembleTeleport);
}

}  // namespace Golf::App
