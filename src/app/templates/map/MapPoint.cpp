#include "app/templates/map/MapPoint.h"

#include "app/templates/kit/Kit.h"
#include "app/templates/menu/StarRow.h"
#include "engine/scene/Template.h"
#include "foundation/record/LevelSave.h"
#include "ui/map/ButtonMapPoint.h"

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
constexpr float FACE_LIFT = 0.065f;  // of the disc's width: its face lies above the middle of its picture
constexpr float NUMBER_SIZE = 0.36f;
constexpr float PIN_LEAN = 96;     // sideways from the point, so that the pin leaves the next point's number free
constexpr float STRAIGHT_ON = 60;  // a next point closer than this to straight above counts as right above

void BuildHalo(GameObject& object) {
    const Node halo = Node(object).At(0, -6);
    halo.Icon("effects/glow", 420, 360).Stretched().Tint(Theme::WHITE.WithAlpha(0.85f));
    Motion::Breathing(halo.Icon("map/point_ring", 250, 210));
}

void BuildPin(GameObject& object) {
    const Node pin = Motion::Bobbing(Node(object).At(0, 0).Group("Bob").At(0, 140).Scale(0.8f), 8, 1.6f);
    pin.Icon("map/pin", 150, 180);
    pin.Icon("icons/quest", 96).At(0, 16);
}

// Dresses its point for the status it has. Only the one active point needs a halo and a pin, so they come with it.
class PointLook final : public Component {
public:
    Handle<UI::ButtonMapPoint> point;
    Handle<Image> disc;

    void Refresh() {
        const Look& look = point->IsActive() ? ACTIVE : point->IsLocked() ? LOCKED : COMPLETED;
        disc->sprite = look.disc;
        disc->rectTransform().SetSize(Vec2(look.width));
        point->label->SetStyle({.size = std::round(look.width * NUMBER_SIZE)});
        Node(point->label->gameObject())
            .Outlined(look.outline)
            .MaxWidth(look.width * 0.6f)
            .At(0, look.width * FACE_LIFT);
        point->panelStars->gameObject().SetActive(&look == &COMPLETED);

        if (point->IsActive() && !halo) {
            halo = Instantiate({"Halo", BuildHalo}, &gameObject());
            halo->SetSiblingIndex(0);
            // Above all pages, so that neither the next point nor the next page covers it.
            pin = Instantiate({"Pin", BuildPin}, gameObject().parent()->parent());
            pin->transform().SetPosition(transform().TransformPoint(Vec3(PinSide() * PIN_LEAN, 0, 0)));
        }
        if (!halo) return;
        halo->SetActive(point->IsActive());
        pin->SetActive(point->IsActive());
    }

    void OnDestroy() override {
        if (pin) Destroy(*pin);
    }

private:
    // -1 to the left, 1 to the right: away from the next point, or towards the middle of the map when it is right
    // above.
    float PinSide() const {
        const Vec3 place = transform().position();
        for (const UI::ButtonMapPoint* next : FindComponents<UI::ButtonMapPoint>(true)) {
            if (next->levelNum != point->levelNum + 1) continue;
            const float away = transform().InverseTransformPoint(next->transform().position()).x;
            if (std::abs(away) >= STRAIGHT_ON) return away > 0 ? -1.f : 1.f;
        }
        const float fromMiddle = place.x - gameObject().parent()->parent()->transform().position().x;
        return fromMiddle > 0 ? -1.f : 1.f;
    }

    Handle<GameObject> halo;
    Handle<GameObject> pin;
};

}  // namespace

void BuildMapPoint(GameObject& object) {
    const Node node = Node(object).Bottom(0, 0).Size(170, 150).BlocksTouches();
    const Node disc = node.Icon({}, 0);
    auto& point = node.Add<UI::ButtonMapPoint>();
    point.label = disc.Label("", 0);
    point.panelStars = AddStarRow(disc.Group("Stars").At(0, 62), 54,
                                  {LevelSave::PERCENT_STAR_1, LevelSave::PERCENT_STAR_2, LevelSave::PERCENT_STAR_3});

    auto& look = node.Add<PointLook>();
    look.point = point;
    look.disc = disc;
    const Clip refresh = Clip().Sampled(0, [&look](float) { look.Refresh(); });
    point.animator = node.Add<Animator>()
                         .OnBool("IsLocked", refresh, refresh, 0)
                         .OnBool("IsActive", refresh, refresh, 0)
                         .OnBool("IsPressed", Motion::Press(disc), Motion::Release(disc), 1);
}

}  // namespace Golf::App
