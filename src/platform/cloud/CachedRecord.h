#pragma once

#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"

namespace Platform {

// A record in the data folder that can be fetched again: a missing or damaged file reads as an empty record.
template <class Record>
Record LoadCached(std::string_view fileName) {
    try {
        const auto text = Engine::Files::Read(Engine::Files::dataFolder() / fileName);
        return text ? Engine::FromJson<Record>(Engine::Json::Parse(*text)) : Record();
    } catch (const Engine::JsonError&) {
        return {};
    }
}

template <class Record>
void SaveCached(std::string_view fileName, const Record& record,
                Engine::Files::Access access = Engine::Files::Access::Shared) {
    Engine::Files::Write(Engine::Files::dataFolder() / fileName, Engine::ToJson(record).Dump(), access);
}

}  // namespace Platform
