#pragma once

#include "engine/storage/JsonRecord.h"
#include "foundation/Namespaces.h"

namespace Golf {

// Gives any storable value, a bare number or list included, a JSON text of its own.
template <class T>
struct JsonWrapper {
    T data;
    JSON_FIELDS(data)

    std::string ToJson() const { return Engine::ToJson(data).Dump(); }
};

}  // namespace Golf
