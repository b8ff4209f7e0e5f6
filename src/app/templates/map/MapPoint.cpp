/*
 * Builds the button for one level on the map: a disc with a number and stars, whose look follows
 * the level's status. `BuildMapPoint` wires the button, a `PointLook` and an animator together. A
 * change of the animator's IsLocked or IsActive plays a clip that calls `Refresh`, which reads the
 * status from the button and restyles everything. The halo and the pin are made when the point is
 * first active, and from then on are shown or hidden.
 */
#include "app/templates/map/MapPoint.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/menu/StarRow.h"
#include "engine/scene/Template.h"
#include "foundation/record/LevelSave.h"
#include "ui/map/ButtonMapPoint.h"
#include "ui/map/MapPin.h"

namespace Golf::App {
namespace {

struct Look {
    const char* disc;
    Color outline;
    float width;
};

constexpr Look LOCKED{"map/point_locked", Theme::GREY.lip, 140};
constexpr Look ACTIVE{"map/point_active", Theme::GOLD.lip, 196};
constexpr Look COMPLETED{"map/point_completed", Theme::BLUE.lip, 156};
// A disc 196 wide has its number raised by about 12.7.
constexpr float FACE_LIFT = 0.065f;  // of the disc's width: its face lies above the middle of its picture
constexpr float NUMBER_SIZE = 0.36f;

void BuildHalo(GameObject& object) {
    const Node halo = Node(object).At(0, -6);
    halo.Icon("effects/glow", 420, 360).Stretched().Tint(Theme::WHITE.WithAlpha(0.85f));
    Motion::Breathing(halo.Icon("map/point_ring", 250, 210));
}

// Leans about the point's centre, so that its tip keeps pointing at it.
void BuildPin(GameObject& object) {
    const Node pin = Motion::Bobbing(Node(object).At(0, 0).Group("Bob").At(0, 140).Scale(0.8f), 8, 1.6f);
    pin.Icon("map/pin", 150, 180);
    Node(object).Add<UI::MapPin>().avatar = pin.Icon({}, 100).At(0, 16);
}

// Null when no point has the next number, as after the last level.
const UI::ButtonMapPoint* PointAfter(const UI::ButtonMapPoint& point, const GameObject& map) {
    for (const UI::ButtonMapPoint* each : map.GetComponentsInChildren<UI::ButtonMapPoint>(true)) {
        if (each->levelNum == point.levelNum + 1) return each;
    }
    return nullptr;
}

// Dresses its point for the status it has. Only the one active point needs a halo and a pin, so they come with it.
class PointLook final : public Component {
public:
    Handle<UI::ButtonMapPoint> point;
    Handle<Image> disc;

    void Refresh() {
        // Active is tested first, so it wins over locked; whatever is neither counts as completed.
        const Look& look = point->IsActive() ? ACTIVE : point->IsLocked() ? LOCKED : COMPLETED;
        disc->sprite = look.disc;
        disc->rectTransform().SetSize(Vec2(look.width));
        // Rounds to whole sizes: 50 for a locked point, 56 for a completed one and 71 for the
        // active one.
        point->label->SetStyle({.size = std::round(look.width * NUMBER_SIZE)});
        Node(point->label->gameObject())
            .Outlined(look.outline)
            .MaxWidth(look.width * 0.6f)
            .At(0, look.width * FACE_LIFT);
        // Compares addresses, so `look` must stay a reference to one of the three constants.
        point->panelStars->gameObject().SetActive(&look == &COMPLETED);

        if (point->IsActive() && !halo) {
            halo = Instantiate({"Halo", BuildHalo}, &gameObject());
            halo->SetSiblingIndex(0);
            // Above all pages, so that neither the next point nor the next page covers it.
            GameObject& map = *gameObject().parent()->parent();
            // The pin hangs from the map, two levels up: the point's parent is its page, and the
            // page's parent holds all pages.
            pin = Instantiate({"Pin", BuildPin}, &map);
            pin->GetComponent<UI::MapPin>()->StandOn(*point, PointAfter(*point, map));
        }
        // Halo and pin are made together, so testing one is enough. A point that was never active
        // has neither.
        if (!halo) return;
        halo->SetActive(point->IsActive());
        pin->SetActive(point->IsActive());
    }

    void OnDestroy() override {
        // The pin is no child of this object, so it would otherwise stay behind on the map.
        if (pin) Destroy(*pin);
    }

private:
    Handle<GameObject> halo;
    Handle<GameObject> pin;
};

}  // namespace

void BuildMapPoint(GameObject& object) {
    const Node node = Node(object).Bottom(0, 0).Size(170, 150).BlocksTouches();
    // Picture, size and number style stay blank here, since `Refresh` sets them from the status.
    const Node disc = node.Icon({}, 0);
    auto& point = node.Add<UI::ButtonMapPoint>();
    point.label = disc.Label("", 0);
    point.panelStars = AddStarRow(disc.Group("Stars").At(0, 62), 54,
                                  {LevelSave::PERCENT_STAR_1, LevelSave::PERCENT_STAR_2, LevelSave::PERCENT_STAR_3});

    auto& look = node.Add<PointLook>();
    look.point = point;
    look.disc = disc;
    // One clip serves both values of both bools, because `Refresh` asks the point for its status
    // instead of being told it.
    const Clip refresh = Clip().Sampled(0, [&look](float) { look.Refresh(); });
    point.animator = node.Add<Animator>()
                         .OnBool("IsLocked", refresh, refresh, 0)
                         .OnBool("IsActive", refresh, refresh, 0)
                         .OnBool("IsPressed", Motion::Press(disc), Motion::Release(disc), 1);
}

}  // namespace Golf::App
