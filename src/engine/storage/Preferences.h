#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A small store of texts and integers in the data folder. Changes reach the disk with Save and when the run ends.
// Each save also leaves a copy beside the file; a file that is damaged, or is no file, gives way to that copy, and
// one that cannot be read is left as it is and never saved over.
namespace Engine::Preferences {

inline constexpr std::string_view FILE_NAME = "preferences.json";
inline constexpr std::string_view LAST_GOOD_FILE_NAME = "preferences.json.good";

bool HasKey(std::string_view key);
std::vector<std::string> Keys();
// The fallback also answers for a key that holds the other type.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
// What stands under the key in place of a whole text: a value of another type, as its JSON, or what a damaged file
// still showed of it (the readable beginning of a cut text, or the spoiled value's bytes). None for a text and for a
// missing key.
std::optional<std::string> GetBroken(std::string_view key);

// The whole texts of the damaged files that the store was read back from, newest first: the file, its last good copy
// and a damaged file that an earlier start kept aside. None when a whole file was found.
const std::vector<std::string>& DamagedFiles();

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);
void DeleteAll();

// False, and logged, when the disk refused; the changes are then tried again at the next call.
bool Save();
// Why the last save failed; no error when it did not.
std::error_code saveError();

}  // namespace Engine::Preferences
