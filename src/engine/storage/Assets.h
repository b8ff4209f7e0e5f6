#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FatalError.h"
#include "engine/storage/JsonRecord.h"

namespace Engine {

// A file of the game is missing or broken; the message names the file and the field.
class AssetError : public FatalError {
public:
    using FatalError::FatalError;
};

// The files that ship with the game. Names are relative to assets/, as in "data/currencies.json".
namespace Assets {

std::filesystem::path ProgramFolder();
std::filesystem::path Path(std::string_view name);
// What the build made from the authored files.
std::filesystem::path GeneratedPath(std::string_view name);
// The names of a folder's files, in order and with the folder in front; empty when there is no such folder.
std::vector<std::string> List(std::string_view folder);

// Throws for the first file that the build has listed and that is not there, so that no round is cut short by it.
void CheckComplete();

std::string Read(std::string_view name);
// Hands the file's content to `read`; a JsonError from there becomes an AssetError too.
void ReadJson(std::string_view name, const std::function<void(const Json&)>& read);

template <class Record>
Record Load(std::string_view name) {
    Record record{};
    ReadJson(name, [&](const Json& json) { FromJson(json, record); });
    return record;
}

}  // namespace Assets
}  // namespace Engine
