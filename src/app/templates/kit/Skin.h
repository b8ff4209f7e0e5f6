#pragma once

#include <optional>

#include "app/templates/kit/Theme.h"
#include "engine/ui/Plate.h"

namespace Golf::App {

// Tells the labels built below its object which colours read well there.
class Backing : public Component {
public:
    explicit Backing(Color text, Color outline = Color::Clear()) : text(text), outline(outline) {}

    Color text;
    Color outline;
};

// The look of a button, or of anything raised like one: a shadow and a lip, and a face that can sink onto them.
class Skin final : public Backing {
public:
    // Dresses `object`, whose size must be set, and gives it the face as a child.
    static Skin& AddTo(GameObject& object, const Theme::Surface& surface, std::optional<float> radius = {});

    Skin() : Backing(Theme::WHITE) {}

    GameObject& face() const { return facePlate->gameObject(); }

    // Also recolours the outlines of the labels on the face.
    void SetSurface(const Theme::Surface& surface);
    void SetPressed(bool isPressed);
    void SetLocked(bool isLocked);

    void OnDisable() override;

private:
    void Repaint();

    Theme::Surface ownSurface;
    Handle<Plate> basePlate;
    Handle<Plate> facePlate;
    float radius = 0;
    float lip = 0;
    bool locked = false;
};

}  // namespace Golf::App
