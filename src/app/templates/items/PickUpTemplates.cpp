/*
 * Builds the things a ball can collect, and the spawner that offers packs of coins. MakePickUp
 * puts the layer, tag, trigger and behaviour on the object itself; AddFloatingLook then adds a
 * hovering mesh and the animation that ends in OnPickUp. Values that come from the record are read
 * in an `assemble` callback rather than in the build function, which runs before the record is
 * applied. Coins in a pack are made from the same Coin template as single ones.
 */
#include "app/templates/items/ItemTemplates.h"

#include "app/templates/items/ItemKit.h"
#include "course/art/BallArt.h"
#include "course/art/Effects.h"
#include "course/art/PickUpArt.h"
#include "course/data/TagsConstantList.h"
#include "course/items/pickups/CoinsSpawner.h"
#include "course/items/pickups/Gift.h"
#include "course/items/pickups/PickUpCoin.h"
#include "course/items/pickups/PickUpGift.h"
#include "course/items/pickups/PickUpHits.h"
#include "course/items/pickups/PickUpKey.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Golf::App {
namespace {

using namespace World;

constexpr float COIN_RADIUS = 0.08f;
constexpr float PRIZE_RADIUS = 0.11f;  // the rarer things are a little easier to hit
constexpr float TRIGGER_HEIGHT = 0.25f;
constexpr float COLLECT_TIME = 0.4f;
constexpr Color GHOST_TINT = Color::Hex(0xFFFFFF, 0.35f);
constexpr Color GOLD_GLOW = Color::Hex(0xFFF3A0, 0.6f);

constexpr float GIFT_HEIGHT = 0.15f;
// Used when a gift of coins names no amount.
constexpr int DEFAULT_GIFT_COINS = 25;

// Unlike AddTrigger, this puts the collider on the item's own object, next to the behaviour. The
// centre is raised by half the height, so the trigger reaches from the floor up to 0.25.
template <class T>
T& MakePickUp(GameObject& object, std::string id, const char* tag, float radius) {
    object.layer = GameLayer::PICK_UP_ID;
    object.tag = tag;
    object.AddComponent<CylinderCollider>(radius, TRIGGER_HEIGHT, Axis::UP * (TRIGGER_HEIGHT / 2)).SetIsTrigger(true);
    T& pickUp = object.AddComponent<T>();
    pickUp.data.id = std::move(id);
    return pickUp;
}

// Floats the mesh over the floor. Collected, it leaps up, swells and is gone in a sparkle.
GameObject& AddFloatingLook(PickUpBase& pickUp, MeshPtr mesh) {
    GameObject& look = pickUp.gameObject().AddChild("Look");
    Art::AddHovering(look, std::move(mesh));
    // The position is read when the effect plays, not now, so the sparkle appears wherever the
    // item has been placed by then.
    const auto sparkle = [&look] {
        Art::PlayEffect(Art::Effect::Sparkle, look.transform().position() + Axis::UP * Art::HOVER_HEIGHT);
    };
    // The default clip holds the look at rest and at full size. The collecting clip leaves it
    // raised by 0.55 and at scale 0, and calls OnPickUp only at that point, 0.4 seconds in, so the
    // leap is over before the pick-up is handled.
    pickUp.gameObject()
        .AddComponent<Animator>()
        .Default(Clip().Position(look, {{0, Vec3(0)}}).Scale(look, {{0, 1}}))
        .OnTrigger(PickUpBase::PICK_UP_TRIGGER,
                   Clip()
                       .Call(0, sparkle)
                       .Position(look, {{0, Vec3(0)}, {COLLECT_TIME, {0, 0.55f, 0}, Ease::OutCubic}})
                       .Scale(look, {{0, 1}, {0.15f, 1.35f, Ease::OutQuad}, {COLLECT_TIME, 0, Ease::InQuad}})
                       .Call(COLLECT_TIME, [&pickUp] { pickUp.OnPickUp(); }));
    return look;
}

// The glow moves with its parent. Under a floating look it rises and shrinks as the item is
// collected; under the gift's own object it keeps still while the box is nudged.
void AddGlow(GameObject& parent, Color color) {
    AddMesh(parent, "Glow", Art::FloorGlow(0.22f, color)).castsShadow = false;
    Art::AddEffect(parent, Art::Effect::Twinkle, Axis::UP * Art::HOVER_HEIGHT).playOnEnable = true;
}

void BuildCoin(GameObject& object) {
    AddFloatingLook(MakePickUp<PickUpCoin>(object, "Coin", TagsConstantList::coin, COIN_RADIUS), Art::Coin());
}

// It stands inside the real coin, and shows once that is taken.
void BuildGhostCoin(GameObject& object) {
    // It has the same tag and radius as a real coin, so only `IsGhostCoin` tells the two apart.
    auto& coin = MakePickUp<PickUpCoin>(object, "CoinGhost", TagsConstantList::coin, COIN_RADIUS);
    coin.IsGhostCoin = true;
    for (auto* mesh : AddFloatingLook(coin, Art::Coin()).GetComponentsInChildren<MeshRenderer>()) {
        mesh->material.color = GHOST_TINT;
        // Multiplies the scale that each mesh already has, so differences between the meshes are
        // kept.
        mesh->transform().SetLocalScale(mesh->transform().localScale() * 0.8f);
    }
}

// `amount`: the number of hits.
void BuildHits(GameObject& object) {
    auto& hits = MakePickUp<PickUpHits>(object, "Hits", TagsConstantList::hits, PRIZE_RADIUS);
    hits.assemble = [&hits](GameObject&) {
        // An amount of zero or less means that none was given.
        hits.HitsNumber = hits.data.amount > 0 ? hits.data.amount : PickUpHits::DEFAULT_HITS;
    };
    AddGlow(AddFloatingLook(hits, Art::ExtraHit()), Color::Hex(0xD9FFB0, 0.6f));
}

// `link`: that of its door.
void BuildKey(GameObject& object) {
    // The link is not read here. Whoever places the key sets it in the data, as AssembleDoorKey
    // does.
    auto& key = MakePickUp<PickUpKey>(object, "Key", TagsConstantList::doorKey, PRIZE_RADIUS);
    AddGlow(AddFloatingLook(key, Art::Key()), GOLD_GLOW);
}

// `variant` and `amount`: the content.
void BuildGift(GameObject& object) {
    // Two behaviours share the object: PickUpGift is what the ball collects, and Gift holds the
    // content and the parts of the box. There is no floating look, so the box stands on the floor.
    auto& pickUp = MakePickUp<PickUpGift>(object, "Gift", TagsConstantList::gift, PRIZE_RADIUS);
    Gift& gift = object.AddComponent<Gift>();
    pickUp.assemble = [&pickUp, &gift](GameObject&) {
        const auto type = static_cast<GiftInside::Gifts>(pickUp.data.variant);
        // Without an amount, a gift of coins holds 25 and any other gift holds 1.
        const int usual = type == GiftInside::Gifts::Coins ? DEFAULT_GIFT_COINS : 1;
        gift.giftInside = {type, pickUp.data.amount > 0 ? pickUp.data.amount : usual};
    };

    GameObject& box = object.AddChild("Box");
    GameObject& body = AddMesh(box, "Body", Art::GiftBody()).gameObject();
    gift.obj = box;
    // The lid is a child of the body, so it is squashed along with it by the nudge below.
    gift.Lid = AddMesh(body, "Lid", Art::GiftLid(), Axis::UP * GIFT_HEIGHT).gameObject();
    // The first key is at 1.6 seconds, so the box rests before each nudge; the loop starts over at
    // 2.5.
    const Clip::Keys<Vec3> nudge{
        {1.6f, Vec3(1)}, {1.72f, {1.1f, 0.86f, 1.1f}, Ease::OutQuad}, {2.5f, Vec3(1), Ease::OutElastic}};
    body.AddComponent<Animator>().KeepLookTime().Default(Clip().Stretch(body, nudge).Looping());
    AddGlow(object, GOLD_GLOW);

    // The light and both effects sit at the height of the lid, where the box opens.
    const Vec3 mouth = Axis::UP * GIFT_HEIGHT;
    SpriteRenderer& light =
        AddSprite(box, "Light", Art::GLOW_SPRITE, Vec2(0.7f), SpriteRenderer::Facing::Camera, mouth);
    light.material = {.color = GOLD_GLOW, .renderQueue = Material::OVERLAY_QUEUE};
    light.gameObject().SetActive(false);
    gift.light = light.gameObject();
    // Makes an effect that waits switched off. As it plays on enable, activating its object is all
    // that is needed to start it.
    const auto addDormant = [&](Art::Effect kind) -> GameObject& {
        ParticleSystem& effect = Art::AddEffect(box, kind, mouth);
        effect.playOnEnable = true;
        effect.gameObject().SetActive(false);
        return effect.gameObject();
    };
    gift.sparkle = addDormant(Art::Effect::Sparkle);
    gift.particle = addDormant(Art::Effect::Confetti);
}

// The template is used after the loop that makes it, so it keeps its own copy of `pack`. The
// spawner's transform is held by reference and read at build time, so the spawner must still exist
// then. The pack copies local values, and so lands on the spawner only under the same parent.
Template CoinPack(int number, const CoinPackData& pack, const Transform& spawner) {
    const auto build = [pack, &spawner](GameObject& object) {
        object.transform().SetLocalPosition(spawner.localPosition()).SetLocalRotation(spawner.localRotation());
        for (const Vec3& point : pack.coins) {
            Instantiate(Resources::Get(PickUpPath("Coin")), &object).transform().SetLocalPosition(point);
        }
    };
    return {fmt::format("[CoinsPack {}]", number), build};
}

// `packs`: the choices; without any, the usual ones.
void BuildSpawner(GameObject& object) {
    auto& spawner = object.AddComponent<CoinsSpawner>();
    spawner.data.id = "CoinsSpawner";
    spawner.assemble = [&spawner](GameObject&) {
        // Assembling again replaces the packs instead of adding to them.
        spawner.coinsPacks.clear();
        int number = 0;
        for (const CoinPackData& pack : spawner.data.packs.empty() ? CoinPackData::Usual() : spawner.data.packs) {
            // The number is raised before use, so the first pack is "[CoinsPack 1]".
            spawner.coinsPacks.push_back(CoinPack(++number, pack, spawner.transform()));
        }
    };
}

}  // namespace

// These ids match the `data.id` that each build function sets; change them in both places.
void RegisterPickUpTemplates() {
    Resources::Register(PickUpPath("Coin"), BuildCoin);
    Resources::Register(PickUpPath("CoinGhost"), BuildGhostCoin);
    Resources::Register(PickUpPath("Hits"), BuildHits);
    Resources::Register(PickUpPath("Key"), BuildKey);
    Resources::Register(PickUpPath("Gift"), BuildGift);
    Resources::Register(PickUpPath("CoinsSpawner"), BuildSpawner);
}

}  // namespace Golf::App
