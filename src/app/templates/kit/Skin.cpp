/*
 * Builds and repaints the two plates of a raised surface: a base with shadow and lip on the object
 * itself, and a face on a child that moves. AddTo sets up the plates and measures first, then
 * SetSurface paints; later changes of surface or lock go through the same Repaint. Pressing only
 * moves the face and repaints nothing.
 */
#include "app/templates/kit/Skin.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"

namespace Golf::App {
namespace {

constexpr float MAX_RADIUS = 48;
constexpr float MAX_LIP = 14;
constexpr float SHADOW_DROP = 10;
constexpr float RIM = 4;
constexpr float GLOSS_SHARE = 0.4f;
constexpr float SINK_SHARE = 0.8f;  // of the lip
constexpr float LIGHT_FACE = 0.9f;  // above this much green at the bottom, white labels would not read

}  // namespace

Skin& Skin::AddTo(GameObject& object, const Theme::Surface& surface, std::optional<float> radius) {
    const float height = RectTransform::Of(object).size().y;
    GameObject& face = object.AddChild("Face");
    RectTransform::Of(face).Stretch();

    auto& skin = object.AddComponent<Skin>();
    skin.basePlate = object.AddComponent<Plate>();
    skin.facePlate = face.AddComponent<Plate>();
    // A height of 108 gives a radius of 36 and a lip of 10, as 5.4 rounds to 5 and is doubled.
    // SetSurface comes last because Repaint reads both, and the plates.
    skin.radius = radius.value_or(std::min(height / 3, MAX_RADIUS));
    skin.lip = std::min(std::round(height / 20) * 2, MAX_LIP);
    skin.SetSurface(surface);
    return skin;
}

void Skin::SetSurface(const Theme::Surface& surface) {
    ownSurface = surface;
    Repaint();
}

void Skin::SetLocked(bool isLocked) {
    locked = isLocked;
    Repaint();
}

void Skin::SetPressed(bool isPressed) {
    // A press and a release must not pull at the face together. With a lip of 10 the face sinks by
    // 8.
    Tween::Stop(face());
    if (!isActiveAndEnabled()) return;
    Tween::MoveTo(face(),
                  Vec3(basePlate->rectTransform().rect().centre() - Vec2{0, isPressed ? lip * SINK_SHARE : 0}, 0),
                  isPressed ? Theme::PRESS_SECONDS : Theme::RELEASE_SECONDS, Tween::Space::Local)
        .Eased(isPressed ? Ease::OutQuad : Ease::OutBack);
}

void Skin::OnDisable() {
    if (!facePlate) return;
    Tween::Stop(face());
    // With its tween stopped, a face disabled in mid-press would otherwise come back sunken.
    facePlate->rectTransform().SetAnchoredPosition({});
}

void Skin::Repaint() {
    const Theme::Surface& surface = locked ? Theme::GREY : ownSurface;
    const float height = basePlate->rectTransform().size().y;
    const float band = radius + lip + SHADOW_DROP;
    basePlate->layers = {
        {{.fill = Theme::INK.WithAlpha(0.2f), .radius = radius + 2, .bottomBand = band},
         {-2, lip, -2, -lip - SHADOW_DROP}},
        {{.fill = surface.lip, .radius = radius, .bottomBand = band}, {0, lip, 0, -lip}},
    };
    facePlate->layers = {
        {{.fill = surface.face(), .radius = radius}, {}},
        {{.fill = {Theme::WHITE.WithAlpha(0.7f), Color::Clear()}, .radius = radius, .stroke = RIM}, {}},
    };
    // The gloss starts 10 below the top and covers 40% of the height: on a face of 100 it ends 50
    // above the bottom.
    if (radius < height * 0.45f) {  // a round face has no flat top to shine
        facePlate->layers.push_back({{.fill = Theme::WHITE.WithAlpha(0.2f), .radius = std::max(radius - 9, RIM)},
                                     {12, 10, 12, height * (1 - GLOSS_SHARE) - 10}});
    }

    // Only labels that still wear the previous outline follow the new one; an outline chosen by
    // hand stays.
    const Color before = outline;
    const bool isLight = ownSurface.bottom.g > LIGHT_FACE;
    text = isLight ? Theme::INK : Theme::WHITE;
    outline = isLight ? Color::Clear() : surface.lip;
    for (Text* label : face().GetComponentsInChildren<Text>(true)) {
        if (label->outline == before) label->outline = outline;
    }
}

}  // namespace Golf::App
