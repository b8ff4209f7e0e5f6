#pragma once

#include <string>
#include <string_view>

#include "foundation/record/PlayerData.h"

// Records that are about to be lost stay in the preferences under keys of their own ("saveData.damaged.<Unix
// seconds>", "saveData.replaced.<Unix seconds>", "saveData.reset.<Unix seconds>"), so that they can still be given back
// by hand.
namespace Golf::RecordsAside {

// Also removes the damaged text from its place.
void KeepDamaged(std::string damagedText, std::string_view reason);
// Before another user's record replaces it. A record of nobody with nothing played is not kept.
void KeepReplaced(const PlayerData& replaced);

// The user id at the head of a damaged record text, which lets the sign-in restore the rest; empty when unreadable.
std::string SalvageUserId(std::string_view damagedText);

// Before the version rule resets the progress of a stored record; it stays in its place until it is replaced.
void KeepReset(std::string recordText);

}  // namespace Golf::RecordsAside
