#include "app/templates/items/ItemTemplates.h"

#include "app/templates/items/ItemKit.h"
#include "course/art/Effects.h"
#include "course/art/ObstacleArt.h"
#include "course/data/TagsConstantList.h"
#include "course/items/obstacles/DoorObstacle.h"
#include "course/items/pickups/PickUpKey.h"
#include "course/track/TrackPartBase.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace Golf::App {
namespace {

using namespace World;

constexpr float LEAF_THICKNESS = 0.1f;
constexpr float POST_SIZE = 0.19f;
// No jump clears a locked door.
constexpr float WALL_HEIGHT = 1.2f;
constexpr float DOOR_CRYSTAL_SPACING = 0.26f;
// Seconds; the camera is still on its way to the door when the leaf starts to sink.
constexpr float SINK_TIME = 0.65f;
constexpr float USUAL_WIDTH = 1.4f;

// The first two stand on the posts, and any more float in a row between them.
Vec3 CrystalPlace(int index, int count, float width) {
    if (index < 2) return {(index == 0 ? width : -width) / 2, Art::DOOR_POST_HEIGHT, 0};
    return {(static_cast<float>(index - 2) - static_cast<float>(count - 3) / 2) * DOOR_CRYSTAL_SPACING,
            Art::DOOR_POST_HEIGHT, 0};
}

// A lit crystal bursts, and leaves the dull one that it hid.
Animator& AddCrystal(GameObject& body, Vec3 place) {
    GameObject& crystal = body.AddChild("Crystal");
    crystal.transform().SetLocalPosition(place);
    GameObject& lit = AddMesh(crystal, "Lit", Art::DoorCrystal(true)).gameObject();
    GameObject& dull = AddMesh(crystal, "Dull", Art::DoorCrystal(false)).gameObject();
    dull.transform().SetLocalScale(0);
    return crystal.AddComponent<Animator>().OnTrigger(DoorObstacle::DESTROY_TRIGGER,
                                                      Clip()
                                                          .Scale(lit, {{0, 1}, {0.08f, 1.35f}, {0.2f, 0, Ease::InQuad}})
                                                          .Scale(dull, {{0.15f, 0}, {0.5f, 0.7f, Ease::OutBack}}));
}

// `link`: that of its keys; `size.x`: from post to post, or else from wall to wall of its part.
void AssembleDoor(DoorObstacle& door, GameObject& body) {
    const float span = door.parentPart ? door.parentPart->Width() - TrackPartBase::WALL_WIDTH : USUAL_WIDTH;
    const float width = SizeOf(door, Vec2(span)).x;
    AddMesh(body, "Posts", Art::DoorPosts(width));
    for (const float x : {-width / 2, width / 2}) AddBumperBox(body, Vec2(POST_SIZE), Axis::RIGHT * x);

    door.wall = AddSolid<BoxCollider>(body, GameLayer::OBSTACLE_ID, PhysicsMaterial::Wall(),
                                      Vec3(width, WALL_HEIGHT, LEAF_THICKNESS), Axis::UP * (WALL_HEIGHT / 2))
                    .gameObject();
    door.wall->tag = TagsConstantList::door;

    GameObject& leaf = AddMesh(body, "Leaf", Art::DoorLeaf(width)).gameObject();
    door.leaf = leaf.AddComponent<Animator>().OnTrigger(
        DoorObstacle::OPEN_TRIGGER,
        Clip().Stretch(leaf, {{0, Vec3(1)}, {SINK_TIME, {1, 0, 1}, Ease::InBack}}).Call(SINK_TIME, [&leaf] {
            leaf.SetActive(false);
        }));

    door.DoorCrystals.clear();
    const int count = static_cast<int>(door.Keys.size());
    for (int i = 0; i < count; ++i) door.DoorCrystals.emplace_back(AddCrystal(body, CrystalPlace(i, count, width)));

    door.effectWall = Art::AddEffect(body, Art::Effect::DoorWall);
    door.effectWall->style.area.x = width;
    door.effectTouch = Art::AddEffect(body, Art::Effect::DoorTouch);
    door.effectDestroy = Art::AddEffect(body, Art::Effect::DoorBurst);
}

// A key listed among a part's obstacles. `link`: that of its door.
void AssembleDoorKey(const ObstacleBase& item, GameObject& body) {
    Instantiate(Resources::Get(PickUpPath("Key")), &body).GetComponent<PickUpKey>()->data.link = item.data.link;
}

}  // namespace

void RegisterDoorTemplates() {
    RegisterObstacle<DoorObstacle>("Door", AssembleDoor);
    RegisterObstacle<ObstacleBase>("DoorKey", AssembleDoorKey, ObstacleType::DoorKey);
}

}  // namespace Golf::App
