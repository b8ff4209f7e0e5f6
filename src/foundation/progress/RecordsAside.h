#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/PlayerData.h"

// Records that are about to be lost stay in the preferences under keys of their own ("saveData.damaged.<Unix
// seconds>", "saveData.replaced.<Unix seconds>", "saveData.reset.<Unix seconds>"), so that they can still be given back
// by hand.
namespace Golf::RecordsAside {

// Puts the damaged text aside and stores the record rebuilt from it in its place, in one write: no moment leaves the
// file with neither. A rebuilt record without an id is not stored, as no record without one is.
void KeepDamaged(std::string damagedText, std::string_view reason, const PlayerData& rebuilt);
// Stores a record rebuilt around a salvaged id in the place of the damaged one, and writes the file. Without a save
// time, it is known at the next start too as a record that awaits its cloud copy.
void StoreRebuilt(const PlayerData& rebuilt);
// Before another user's record replaces it. A record of nobody with nothing played is not kept.
void KeepReplaced(const PlayerData& replaced);

// The newest damaged record kept aside; none when there is none.
std::optional<std::string> LatestDamaged();

// The record's user id wherever it stands in a damaged text, plain or as the escaped text of an outer JSON; empty
// when no whole id can be read.
std::string SalvageUserId(std::string_view damagedText);
// The same for a damaged record, or else for the whole texts of the damaged preferences files, wherever the record's
// id stands in them.
std::string RecoverUserId(std::string_view damagedRecord);

// Before the version rule resets the progress of a stored record; it stays in its place until it is replaced.
void KeepReset(std::string recordText);

}  // namespace Golf::RecordsAside
