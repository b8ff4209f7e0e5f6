#pragma once

#include <optional>
#include <string>

namespace Golf::Utilities::Serializer {

inline constexpr const char* SAVE_NAME = "playerSave.golf";

// Keeps one whole record that has JSON_FIELDS. The player's own record has a store of its own.
template <class T>
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    virtual std::string SaveName() const = 0;
    virtual bool isSaveExist() const = 0;
    // Throws std::runtime_error when the disk refuses.
    virtual void Save(const T& data) = 0;
    // None without a save.
    virtual std::optional<T> Load() = 0;
    virtual void Delete() = 0;
};

}  // namespace Golf::Utilities::Serializer
