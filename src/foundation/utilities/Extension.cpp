/*
 * Assigns a layer to an object or its whole subtree, and hashes text with OpenSSL's SHA-256.
 */
#include "foundation/utilities/Extension.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Extension {

void SetLayer(Engine::GameObject& parent, int layer, bool includeChildren) {
    parent.layer = layer;
    if (!includeChildren) return;
    for (Engine::GameObject* child : parent.children()) SetLayer(*child, layer, true);
}

std::string ComputeSHA256(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    // Two digits a byte, zero-padded: 10 becomes "0a", which keeps the length fixed.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Extension
