/*
 * Sets up room tests whose back ends ask for the same room. AddBackEnd spawns a back end within
 * Build and gives it its property keys and its room there, so a test receives it already
 * configured. Nicknames reads the players back in the order in which the system lists them.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/PerRun.h"
#include "support/EngineTest.h"
#include "support/MemoryRooms.h"

namespace Testing {

using testing::ElementsAre;
using Property = MultiplayerSettings::Property;

class RoomsTest : public EngineTest {
protected:
    static MultiplayerSettings Settings() {
        MultiplayerSettings settings;
        settings.AllMultiplayerKeys = {{Property::Ready, "rdy"},    {Property::Updated, "upd"},
                                       {Property::InGame, "ing"},   {Property::Score, "scr"},
                                       {Property::MastedId, "mst"}, {Property::ArenaNameFilter, "arn"}};
        return settings;
    }

    // A back end for rooms of the kind "meadow".
    template <class BackEnd = MemoryBackEnd, class... Args>
    BackEnd& AddBackEnd(int seats, Args&... args) {
        // The callback fills this pointer, so Build has to run it before returning. The arguments
        // are taken by reference, which lets several back ends share one object but rules out
        // temporaries.
        BackEnd* backEnd = nullptr;
        Build([&] {
            backEnd = &Spawn<BackEnd>(args...);
            backEnd->AllPVPSettings = Settings();
            backEnd->sceneRoom.emplace().id = "meadow";
            backEnd->sceneRoom->MaxPlayers = seats;
        });
        return *backEnd;
    }

    static std::vector<std::string> Nicknames(const MultiplayerSystem& system) {
        std::vector<std::string> names;
        for (const PlayerPtr& player : system.D_GetAllPlayers()) names.push_back(player->Nickname);
        return names;
    }

    // It outlives the back ends, which leave their rooms as they end.
    MemoryRooms& service = PerRun<MemoryRooms>();
};

}  // namespace Testing
