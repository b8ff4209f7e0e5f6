/*
 * Simulates an online room service in memory, so that several players can meet in one process.
 * MemoryRooms holds the shared rooms and the switches for provoking failures; each MemoryBackEnd
 * is one player's client and keeps a pointer to the room it is in. Requests return at once whether
 * they were accepted, and their outcome is raised through the client's MultiplayerSystem after a
 * short delay. News for other players is queued on their own clients.
 */
#pragma once

#include <algorithm>

#include "battle/rooms/PhotonV2Implementation.h"

namespace Testing {

using namespace Engine;
using namespace ::Services::GolfMultiplayer;

class MemoryBackEnd;

// A room service in memory, which any number of back ends share.
struct MemoryRooms {
    struct Member {
        std::string nickname;
        Properties properties;
        Handle<MemoryBackEnd> client;
    };
    struct Room {
        MultiplayerRoom description;
        // Ordered by id, and ids only grow, so the master is whoever has been in the room longest;
        // when that one leaves, the next in line takes over.
        std::map<int, Member> members;  // the first is the master
        // Never counts down, so an id is not given out twice in a room.
        int lastId = 0;
    };

    // Clients keep pointers to rooms in this map, which stay valid while other rooms are added.
    std::map<std::string, Room> rooms;
    bool refusesConnections = false;
    int creationsToRefuse = 0;
    bool ignoresJoins = false;  // accepts the request, and never answers
};

// One player's connection to MemoryRooms. Outcomes come a moment later, as they would over a network. A player's
// flags follow the properties Ready, Updated and InGame.
class MemoryBackEnd final : public Hidden::PhotonV2Implementation {
public:
    using Property = MultiplayerSettings::Property;

    explicit MemoryBackEnd(MemoryRooms& service) : service(service) {}

    std::string region;
    bool isOffline = false;
    // When false, D_GetMasterPlayer finds nobody, while D_CheckLocalPlayerIsMaster still answers
    // by the member list.
    bool namesMaster = true;
    std::vector<Properties> joinFilters;
    std::vector<Properties> published;

    MultiplayerSystem& system() { return MultiplayerSystemInstance(); }

    // Leaves first, so that the other players hear of it, and then reports the lost connection to
    // this player.
    void Drop() {
        D_OnLeaveGame();
        system().DCallbackOnDisconectedFromServerInvoker("Timeout");
    }

    void Awake() override {
        PhotonV2Implementation::Awake();
        // The flags are derived from the properties, so they are read anew at each change.
        system().DEventOnChangedProperties.Add([](PlayerPtr player, Property, const Json&) { ReadFlags(*player); });
    }

    // The region doubles as the connection state: empty means not connected.
    bool D_IsConnectedToServer() const override { return !region.empty(); }
    bool D_IsConnectedToServerAndReadyToJoin() const override { return !region.empty(); }
    std::string D_GetCurrentRegion() const override { return region; }
    void D_ChangeNickname(const std::string& name) override { nickname = name; }
    void D_OfflineModeSwitch(bool offline) override { isOffline = offline; }
    bool D_ConnectToBestCloudServer(const std::string& name) override {
        return D_ConnectToCloudServerRegion("eu", name);
    }
    bool D_ConnectToCloudServerRegion(const std::string& wanted, const std::string&) override {
        // A refusal returns false and queues nothing, so no callback follows. Otherwise the region
        // stays empty until the outcome arrives.
        return !service.refusesConnections && Later([this, wanted] {
            region = wanted;
            system().DCallbackOnConnectedToServerInvoker(true);
        });
    }
    void D_OnLeaveGame() override {
        region.clear();
        if (!room) return;
        // The member goes before the news is sent, and the pointer is cleared last because
        // TellOthers still walks the room. The id is captured by value, since the news runs later.
        room->members.erase(ownId);
        TellOthers([id = ownId](MultiplayerSystem& other) {
            other.DEventAnotherLeftRoomInvoker(other.ReturnOrCreateOnlinePlayer(id, ""));
        });
        room = nullptr;
    }

    const MultiplayerRoom* currentlyJoinedRoom() const override { return room ? &room->description : nullptr; }
    int D_GetNumberOfRooms() const override { return static_cast<int>(service.rooms.size()); }
    bool D_IsInsideRoom() const override { return room; }
    void D_ChangeRoomHashtable(const Properties& changed) override {
        // Changes the shared description directly, so all clients in the room see it at once and
        // without an event. It needs a room.
        Overlay(room->description.CustomProperties, changed);
    }
    bool D_CreateCustomRoom(const std::string& name, const MultiplayerRoom& kind) override {
        // With 2 set, the first two requests fail and the third goes through.
        if (service.creationsToRefuse-- > 0) return false;
        MultiplayerRoom& created = service.rooms[name].description;
        created.CopyRoomSettings(kind);
        for (const auto& entry : kind.preloadedRoomStringProperties)
            created.CustomProperties[entry.hashName] = entry.value;
        // Queued ahead of the join, whose own outcome follows separately.
        Later([this] { system().DCallbackOnCreatedCustomRoomInvoker(true); });
        return D_JoinNamedRoom(name);
    }
    bool D_JoinNamedRoom(const std::string& name) override {
        return Later([this, name] { Enter(service.rooms[name]); });
    }
    bool D_JoinRandomWithFilters(const Properties& filters) override {
        // Noted even when the request will never be answered.
        joinFilters.push_back(filters);
        if (service.ignoresJoins) return true;
        for (const auto& [name, listed] : service.rooms) {
            const bool hasSeat = std::ssize(listed.members) < listed.description.MaxPlayers;
            // The properties must equal the filters exactly; a room with one more property is no
            // match. The first fit in order of name wins.
            if (hasSeat && listed.description.CustomProperties == filters) return D_JoinNamedRoom(name);
        }
        // Finding nothing still counts as an accepted request; the failure comes later, as a
        // callback.
        return Later([this] { system().D_OnJoinedFailedWith(0, "No match found"); });
    }

    PlayerPtr InitializeLocalPlayer(PlayerPtr possibleNull) override {
        const PlayerPtr player = PhotonV2Implementation::InitializeLocalPlayer(possibleNull);
        player->Initialize(ownId, nickname);
        return player;
    }
    std::vector<PlayerPtr> D_GetAllImplementationPlayers() override {
        std::vector<PlayerPtr> players;
        for (const auto& [id, member] : room->members) {
            // Makes new player objects on every call, bound to this client's system. Call it only
            // inside a room.
            players.emplace_back(std::make_shared<OnlinePlayer>(system(), false, false))
                ->Initialize(id, member.nickname);
        }
        return players;
    }
    void UpdateCustomProperiesFull(OnlinePlayer& player) override {
        player.customProperties = D_GetPlayerInfo(player.ID);
        ReadFlags(player);
    }
    PlayerPtr D_GetMyPlayer() override { return room ? Find(ownId) : nullptr; }
    PlayerPtr D_GetMasterPlayer() override {
        return room && namesMaster ? Find(room->members.begin()->first) : nullptr;
    }
    bool D_CheckLocalPlayerIsMaster() const override { return room && room->members.begin()->first == ownId; }
    Properties D_GetPlayerInfo(int id) const override {
        // The check for the id comes first, because operator[] would add a member that does not
        // exist.
        return room && room->members.contains(id) ? room->members[id].properties : Properties();
    }
    void D_SetMyPlayerChangedProperties(const Properties& changed) override {
        published.push_back(changed);
        // The room's copy changes at once, while the clients, the sender included, hear of it
        // after the delay.
        Overlay(room->members[ownId].properties, changed);
        for (const auto& [id, member] : room->members) {
            member.client->Later([to = member.client, from = ownId, changed] {
                // The receiver looks the sender up among its own players, and drops the update if
                // it does not know them.
                if (const PlayerPtr player = to->Find(from)) to->system().EmulateReceiveUpdateInvoker(player, changed);
            });
        }
    }

private:
    static void Overlay(Properties& properties, const Properties& changed) {
        // Keys that are not in the change keep their values; nothing is removed.
        for (const auto& [key, value] : changed) properties[key] = value;
    }

    static void ReadFlags(OnlinePlayer& player) {
        const auto has = [&player](Property property) {
            const auto found = player.customProperties.find(MultiplayerSettings::HashNameOf(property).value());
            // A property that is missing or holds anything but true counts as not set.
            return found != player.customProperties.end() && found->second == true;
        };
        player.isPlayerReady = has(Property::Ready);
        player.isUpdated = has(Property::Updated);
        player.isInGame = has(Property::InGame);
    }

    bool Later(std::function<void()> outcome) {
        // Slightly less than two frames of 1/60 second. The constant true lets a request return
        // this call as its acceptance.
        Invoke("Network", 0.03f, std::move(outcome));
        return true;
    }

    void TellOthers(const std::function<void(MultiplayerSystem&)>& news) {
        for (const auto& [id, member] : room->members) {
            // Skips the sender and members whose client is gone. The news runs on the receiver's
            // side, with the receiver's system.
            if (id != ownId && member.client) member.client->Later([to = member.client, news] { news(to->system()); });
        }
    }

    PlayerPtr Find(int id) {
        const auto players = system().D_GetAllPlayers();
        const auto found = std::ranges::find(players, id, &OnlinePlayer::ID);
        return found == players.end() ? nullptr : *found;
    }

    void Enter(MemoryRooms::Room& entered) {
        room = &entered;
        // Ids start at 1, so the initial 0 matches no member.
        ownId = ++room->lastId;
        // The member is entered before anyone is told, since handlers of the join may ask for the
        // players of the room.
        room->members[ownId] = {nickname, {}, this};
        TellOthers([id = ownId, name = nickname](MultiplayerSystem& other) {
            other.DEventAnotherJoinedRoomInvoker(other.ReturnOrCreateOnlinePlayer(id, name));
        });
        system().DOnJoinedRoomInvoker();
    }

    MemoryRooms& service;
    MemoryRooms::Room* room = nullptr;
    int ownId = 0;
    std::string nickname;
};

}  // namespace Testing
