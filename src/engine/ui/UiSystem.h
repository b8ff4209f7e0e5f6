#pragma once

namespace Engine {

class Painter;

// The interface's share of a frame. Only painting needs a GL context, and a frame without touches or changes costs
// a few comparisons.
namespace UiSystem {

// Takes in the input, follows the screen's size and sends the pointer events.
void BeginFrame();
// Settles the layout groups.
void EndFrame();
// Every canvas, between the painter's Begin and End.
void Paint(Painter& painter);

}  // namespace UiSystem
}  // namespace Engine
