#pragma once

#include "engine/input/PointerEvent.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

// Plays a sound whenever its element of the interface is clicked.
class SoundOnClick final : public Engine::Component, public Engine::IPointerHandler {
public:
    SoundIds sound = SoundIds::buttonClick;

    void OnPointerClick(const Engine::PointerEvent&) override { SoundsAndMusicHolder::instance().PlaySound(sound); }
};
