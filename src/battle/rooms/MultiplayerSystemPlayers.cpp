// MultiplayerSystem: the table of players, and the emulated bots.
#include <algorithm>

#include "battle/rooms/MultiplayerSystem.h"
#include "engine/core/Log.h"

namespace Services::GolfMultiplayer {

bool MultiplayerSystem::IsLocalPlayerAlreadyOnScene() const {
    return IMultiplayerInstance && IMultiplayerInstance->IsLocalPlayerAlreadyOnScene();
}

PlayerPtr MultiplayerSystem::D_GetMyPlayer() const {
    return IMultiplayerInstance ? IMultiplayerInstance->D_GetMyPlayer() : nullptr;
}

PlayerPtr MultiplayerSystem::D_GetMasterPlayer() const {
    return IMultiplayerInstance ? IMultiplayerInstance->D_GetMasterPlayer() : nullptr;
}

bool MultiplayerSystem::D_CheckLocalPlayerIsMaster() const {
    return IMultiplayerInstance && IMultiplayerInstance->D_CheckLocalPlayerIsMaster();
}

std::vector<PlayerPtr> MultiplayerSystem::D_GetAllPlayers() const {
    std::vector<PlayerPtr> players;
    // The result is a copy, so a caller may add or remove players while walking it.
    for (const auto& [id, player] : playerListEntries) players.push_back(player);
    return players;
}

std::vector<int> MultiplayerSystem::D_GetAllCurrentPlayersIds() const {
    std::vector<int> ids;
    for (const auto& [id, player] : playerListEntries) ids.push_back(id);
    return ids;
}

bool MultiplayerSystem::D_CheckIfAllPlayersAreReady() const {
    // Bots count as well, and an empty table counts as ready.
    return std::ranges::all_of(D_GetAllPlayers(), &OnlinePlayer::isPlayerReady);
}

std::optional<Properties> MultiplayerSystem::D_GetPlayerInfo(int id) const {
    return IsConnectedInRoom() ? std::optional(backEnd().D_GetPlayerInfo(id)) : std::nullopt;
}

void MultiplayerSystem::D_SetMyPlayerChangedProperties(const Properties& changed) {
    if (D_IsInsideRoom()) backEnd().D_SetMyPlayerChangedProperties(changed);
}

std::unique_ptr<IOnlinePlayer> MultiplayerSystem::GetCustomPlayer(OnlinePlayer& player) {
    // The constructor of OnlinePlayer calls this, so the callback gets a player whose ID and
    // Nickname are not set yet.
    if (onPlayerCreation.IsSet()) return onPlayerCreation.Invoke(player);
    Log::Error(" Custom onPlayerCreation is null!");
    return nullptr;
}

PlayerPtr MultiplayerSystem::ReturnOrCreateOnlinePlayer(int id, const std::string& nickname) {
    const auto found = playerListEntries.find(id);
    // A disposed player still in the table counts as absent and is replaced under the same id. A
    // live one keeps its object, and with it its properties, and only takes the new nickname.
    if (found == playerListEntries.end() || found->second->IsDisposed()) return AddPlayer(id, nickname, false);
    found->second->ID = id;
    found->second->Nickname = nickname;
    return found->second;
}

PlayerPtr MultiplayerSystem::GetLocalPlayerAndClearRest() {
    PlayerPtr local;
    // The table is emptied before the first Dispose, so nothing that runs during the loop can find
    // a half-cleared table.
    for (const auto& [id, player] : std::exchange(playerListEntries, {})) {
        // If several players are marked local, the last one wins. With ids 1 (local), 2 and 3
        // (local), 1 is held, 2 is disposed, then 3 takes the place of 1, which is disposed in
        // turn.
        const PlayerPtr dropped = player->isLocalClient ? std::exchange(local, player) : player;
        if (dropped) dropped->Dispose();
    }
    return local;
}

GameObject& MultiplayerSystem::D_Instantiate(int templateIndex) const {
    const MultiplayerSettings* settings = backEnd().PVPSettings();
    if (!settings) throw std::logic_error("The multiplayer back end has no settings");
    return Instantiate(settings->GetPrefab(templateIndex), nullptr,
                       [](GameObject& object) { object.transform().SetPosition({}).SetRotation({}); });
}

void MultiplayerSystem::D_EmulatePlayer(int numberOfBots) {
    const MultiplayerRoom* room = backEnd().currentlyJoinedRoom();
    if (!D_IsInsideRoom() || !room) return;

    // Never more than the free seats: with MaxPlayers 4, two players present and five bots asked
    // for, this is 2. In a full room it is zero or less and the loop does not run.
    int missing = std::min(numberOfBots, room->MaxPlayers - static_cast<int>(playerListEntries.size()));
    // Counting starts above the smallest id present, or above BOT_BASE_ID if that is smaller or
    // the table is empty. With players 1 and 3 and two bots missing, id 2 becomes Bot1, id 3 is
    // taken, and id 4 becomes Bot3. In an empty table the first bot gets 64001.
    const int baseId =
        playerListEntries.empty() ? BOT_BASE_ID : std::min(playerListEntries.begin()->first, BOT_BASE_ID);
    for (int number = 1; missing > 0; ++number) {
        if (HasPlayer(baseId + number)) {
            Log::Warning("[Multiplayer] Bot id {} is taken", baseId + number);
            continue;
        }
        // The bot is in the table before the event. The system's own handler then finds the same
        // object there, fills its properties and reports the new count.
        DEventAnotherJoinedRoom(AddPlayer(baseId + number, fmt::format("Bot{}", number), true));
        --missing;
    }
}

void MultiplayerSystem::D_RemoveEmulatedPlayer(PlayerPtr bot) {
    // Erased ahead of the event, so every listener sees a table without the bot. The system's
    // handler erases the id again, which does nothing.
    playerListEntries.erase(bot->ID);
    DEventAnotherLeftRoomInvoker(bot);
}

void MultiplayerSystem::D_EmulateSetPlayerChangedProperties(PlayerPtr bot, const Properties& changed) {
    EmulateReceiveUpdate(bot, changed);
}

void MultiplayerSystem::DEventAnotherLeftRoomInvoker(PlayerPtr player) {
    DEventAnotherLeftRoom(player);
    // Comes last so that listeners can still read the player's properties. The pointer held here
    // keeps the object alive after the table has dropped it.
    player->Dispose();
}

void MultiplayerSystem::DEventOnChangedPropertiesInvoker(PlayerPtr player, Property property, const Json& value) {
    DEventOnChangedProperties(player, property, value);
}

void MultiplayerSystem::EmulateReceiveUpdateInvoker(PlayerPtr player, const Properties& changed) {
    EmulateReceiveUpdate(player, changed);
}

PlayerPtr MultiplayerSystem::AddPlayer(int id, const std::string& nickname, bool isBot) {
    const auto player = std::make_shared<OnlinePlayer>(*this, isBot, false);
    player->Initialize(id, nickname);
    // Overwrites the entry without disposing its holder, so callers first make sure that the id is
    // free or its holder already disposed.
    return playerListEntries[id] = player;
}

void MultiplayerSystem::UpdatePropertiesOnPlayerInternal(const PlayerPtr& player) {
    // For a new id the lookup creates an empty entry, so there is no former player to dispose. The
    // comparison below spares a player that is already in the table, such as a bot just added.
    const PlayerPtr former = std::exchange(playerListEntries[player->ID], player);
    if (former && former != player) former->Dispose();
    // Starts from nothing, so that keys from before the full update do not linger.
    player->customProperties.clear();
    backEnd().UpdateCustomProperiesFull(*player);
}

void MultiplayerSystem::DisposePlayers() {
    for (const auto& [id, player] : std::exchange(playerListEntries, {})) player->Dispose();
}

void MultiplayerSystem::ReportPlayerCount() {
    backEnd().D_CheckRoomIsOpen(static_cast<int>(playerListEntries.size()));
}

void MultiplayerSystem::OnPlayerJoined(PlayerPtr player) {
    UpdatePropertiesOnPlayerInternal(player);
    ReportPlayerCount();
}

void MultiplayerSystem::OnPlayerLeft(PlayerPtr player) {
    playerListEntries.erase(player->ID);
    ReportPlayerCount();
}

void MultiplayerSystem::OnRoomJoined() {
    // The local player of the previous room is offered for reuse, or null if there was none. The
    // table is empty at this point and is rebuilt from here.
    const PlayerPtr local = backEnd().InitializeLocalPlayer(GetLocalPlayerAndClearRest());
    UpdatePropertiesOnPlayerInternal(local);
    for (const PlayerPtr& known : backEnd().D_GetAllImplementationPlayers()) {
        // The table gets an object of its own with the same id and nickname; the back end's object
        // is not stored.
        if (!HasPlayer(known->ID)) backEnd().UpdateCustomProperiesFull(*AddPlayer(known->ID, known->Nickname, false));
        playerListEntries[known->ID]->isLocalClient = false;
    }
    // Has to follow the loop, which clears the flag on every listed player, the local one included
    // if the back end lists it.
    local->isLocalClient = true;
    ReportPlayerCount();
}

void MultiplayerSystem::OnEmulatedUpdate(PlayerPtr player, const Properties& changed) {
    for (const auto& [hashName, value] : changed) {
        // Raises one change event per known key; the system's own handler for it then writes the
        // value to the player. Unknown keys are logged by the lookup and skipped.
        if (const auto property = MultiplayerSettings::PropertyOf(hashName))
            DEventOnChangedProperties(player, *property, value);
    }
}

void MultiplayerSystem::OnPropertyChanged(PlayerPtr player, Property property, const Json& value) {
    // Values are kept under the hash name, not the property's name. A property without a key is
    // not stored, though other listeners still get the event.
    if (const auto hashName = MultiplayerSettings::HashNameOf(property)) player->customProperties[*hashName] = value;
}

}  // namespace Services::GolfMultiplayer
