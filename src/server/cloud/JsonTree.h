#pragma once

#include <span>
#include <stdexcept>

#include "server/common/Json.h"

namespace Server {

// One user's node, with the realtime database's habits: it knows no lists, nothing empty and no integers beyond
// a double's.
class JsonTree {
public:
    using Path = std::span<const std::string>;

    // A key or a depth that the database does not allow.
    struct InvalidData : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit JsonTree(Json stored) : root(std::move(stored)) {}

    // Null when nothing is there. A node whose keys look like indices comes back as a list.
    Json Read(Path path) const;

    // Replaces the subtree; null deletes it. Throws InvalidData.
    void Write(Path path, const Json& value);

    const Json& stored() const { return root; }

    static bool IsValidKey(std::string_view key);

private:
    Json root;
};

}  // namespace Server
