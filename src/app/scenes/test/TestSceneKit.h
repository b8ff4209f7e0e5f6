#pragma once

#include "app/templates/kit/Kit.h"

// What the test scenes share. Their texts are for developers, and are not translated.
namespace Golf::App {

// A canvas with a title ribbon, on a backdrop unless the world is to show. Answers its safe area.
Node AddTestScreen(std::string title, std::optional<Gradient> backdrop = {});
// A dark bar below the ribbon. Answers its label.
Node AddStatusBar(Node screen, float height = 110);
// Gives a label its text every frame.
void KeepShowing(Node label, std::function<std::string()> text);
// Calls the handler every frame for as long as the button is held.
void WhileHeld(Node button, Handler handler);

// Looks at `target` from a pitch and a yaw in degrees, and shows that many units of height.
void AddTestCamera(Vec3 target, float pitch, float yaw, float height);
// A sky that is one calm gradient, with no haze to swallow what lies low.
void UsePlainSky(Gradient colors);

}  // namespace Golf::App
