#pragma once

#include "drive/Driver.h"
#include "engine/storage/JsonRecord.h"

namespace Drive {

// Carries out `command`, and may add members to `answer`. Throws when it fails.
using Command = void (*)(Driver& driver, const Json& command, Json& answer);

Command FindCommand(const Json& name);

// A member that the command must have.
template <class T>
T Argument(const Json& command, std::string_view name) {
    if (command[name].IsNull()) throw CommandError(fmt::format("\"{}\" is missing", name));
    T value{};
    JsonDetail::ReadField(name, &command[name], value);
    return value;
}

template <class T>
T Argument(const Json& command, std::string_view name, T fallback) {
    return command.Has(name) ? Argument<T>(command, name) : fallback;
}

}  // namespace Drive
