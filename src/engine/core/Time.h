#pragma once

#include <cstdint>

// Game time: it moves only with frames, in seconds.
namespace Engine::Time {

inline constexpr float FIXED_DELTA_TIME = 0.02f;

// The length of this frame; inside a physics step, of the step.
float deltaTime();
// Since the run began. Double, because a float loses frames after a few hours.
double time();
// Since the run began, including the stalls that game time leaves out.
double realtimeSinceStartup();
std::int64_t frameCount();

// The clock of what moves only for the eye: idle motions, particles, drifting clouds, scrolling textures. It is game
// time less the spells in which something held it, so that a paused level stands still while play itself runs on.
double lookTime();
// This frame's share of it: 0 while held.
float lookDeltaTime();
// Holds add up; the clock runs again once each has been let go.
void HoldLook();
void ReleaseLook();
bool isLookHeld();
// How far this frame lies between the last physics step and the next, 0..1.
float stepFraction();

// Makes the physics steps count from now, so that what follows does not depend on how long the run has lasted.
void AlignFixedSteps();

int targetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the frame loop.
void BeginFrame(double elapsedSeconds);
bool BeginFixedStep();
void EndFixedStep();

}  // namespace Engine::Time
