#pragma once

// Two scenes around a short piece of course with a ball on it.
namespace Golf::App {

// Its button dresses the piece as the next world: light, meshes, interface and input at one glance.
void BuildDrawingScene();
// The frame rate, and buttons that turn the piece while they are held.
void BuildFrameRateScene();

}  // namespace Golf::App
