#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"

// One scene is loaded at a time. Loading destroys every object that is not kept across loads, then runs the
// scene's builder.
namespace Engine::Scenes {

inline constexpr int NONE = -1;

void Register(int index, std::string name, std::function<void()> build);
// NONE when no scene has that name.
int IndexOf(std::string_view name);
int activeIndex();

// Loads now; for the application and for tests, outside a frame.
void Load(int index);
// Loads at the start of the next frame; await it to go on once the scene is there.
Routine LoadAsync(int index);

// Both are raised once the new scene's components are awake and before they start, this one first: (old, new).
Event<int, int>& OnActiveSceneChanged();
Event<int>& OnSceneLoaded();

// For the frame loop.
void LoadRequested();

}  // namespace Engine::Scenes
