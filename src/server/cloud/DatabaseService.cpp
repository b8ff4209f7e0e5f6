#include "server/cloud/DatabaseService.h"

namespace Server {
namespace {

constexpr std::string_view SUFFIX = ".json";
constexpr std::size_t MAX_BYTES_PER_USER = 1024 * 1024;
// A read's or a write's cost grows with its size, so it counts once more against its address's limit for each of
// these: a few rewrites of a megabyte a minute reach the limit, a game's record of some kilobytes every few seconds
// not.
constexpr std::size_t BYTES_PER_COUNT = 1024;

HttpResponse Error(int status, const std::string& text) {
    return {status, ToText({{"error", text}})};
}

std::vector<std::string> Keys(std::string_view encodedPath) {
    std::vector<std::string> keys;
    for (const std::string_view piece : Split(encodedPath, '/')) {
        keys.push_back(PercentDecode(piece));
        if (!JsonTree::IsValidKey(keys.back())) throw Error(400, "Invalid path: Invalid token in path");
    }
    return keys;
}

}  // namespace

DatabaseService::DatabaseService(Database& database, const CloudTokens& tokens, RateLimit readsPerAddress,
                                 RateLimit writesPerAddress, const Clock& intervalClock)
    : database(database),
      tokens(tokens),
      reads(readsPerAddress, intervalClock),
      writes(writesPerAddress, intervalClock) {
    database.Run("CREATE TABLE IF NOT EXISTS cloud_nodes (user TEXT PRIMARY KEY, json TEXT NOT NULL)");
}

std::optional<HttpResponse> DatabaseService::Handle(const HttpRequest& request) {
    auto address = After(request.path, "/db/");
    if (!address) return std::nullopt;
    if (!address->ends_with(SUFFIX)) return Error(404, "Not found");
    address->remove_suffix(SUFFIX.size());
    const std::vector<std::string> keys = Keys(*address);

    const auto claims = tokens.id.Verify(request.query.Get("auth"));
    const bool isOwnNode = claims && keys.size() >= 2 && keys[0] == "users" && keys[1] == TextMember(*claims, "sub");
    if (!isOwnNode) return Error(401, "Permission denied");

    // A read is refused cheaply once its address is at the limit; what it weighs is known only once it is read.
    if (request.method == "GET" && !reads.Take(request.peer)) return Error(429, "Too many requests");
    try {
        HttpResponse answer{200, ToText(Apply(request, keys[1], JsonTree::Path(keys).subspan(2)))};
        // As far as they go: the next read is refused.
        for (std::size_t count = answer.body.size() / BYTES_PER_COUNT; request.method == "GET" && count > 0; --count) {
            if (!reads.Take(request.peer)) break;
        }
        return answer;
    } catch (const JsonTree::InvalidData& invalid) {
        return Error(400, invalid.what());
    }
}

Json DatabaseService::Apply(const HttpRequest& request, const std::string& userId, JsonTree::Path path) {
    if (request.method == "GET") return Load(userId).Read(path);
    if (request.method != "PUT" && request.method != "PATCH") throw Error(405, "Method not allowed");
    if (!TakeCounts(writes, request.peer, 1 + request.body.size() / BYTES_PER_COUNT)) {
        throw Error(429, "Too many requests");
    }

    const auto value = ParseJson(request.body);
    if (!value || (request.method == "PATCH" && !value->is_object())) {
        throw Error(400, "Invalid data; couldn't parse JSON object, array, or value.");
    }
    // Whoever else writes to the file waits, so that no write is lost between the reading and the writing.
    database.Transaction([&] {
        JsonTree tree = Load(userId);
        if (request.method == "PUT") {
            tree.Write(path, *value);
        } else {
            for (const auto& [key, child] : value->items()) {
                std::vector<std::string> childPath(path.begin(), path.end());
                childPath.push_back(key);
                tree.Write(childPath, child);
            }
        }
        Save(userId, tree);
    });
    return *value;
}

bool DatabaseService::TakeCounts(SlidingWindow& window, const std::string& peer, std::size_t counts) {
    for (std::size_t taken = 0; taken < counts; ++taken) {
        if (window.Take(peer)) continue;
        while (taken-- > 0) window.GiveBack(peer);
        return false;
    }
    return true;
}

JsonTree DatabaseService::Load(const std::string& userId) {
    const auto row = database.FindRow("SELECT json FROM cloud_nodes WHERE user = ?", {userId});
    if (!row) return JsonTree(Json());
    auto stored = ParseJson(row->front());
    // Never written over: what can still be read of it is for the operator to recover.
    if (!stored) throw DamagedRecord("the cloud copy of user '" + userId + '\'', "it is no JSON");
    return JsonTree(std::move(*stored));
}

void DatabaseService::Save(const std::string& userId, const JsonTree& tree) {
    const std::string text = ToText(tree.stored());
    if (text.size() > MAX_BYTES_PER_USER) throw Error(400, "Data to write exceeds the maximum size.");
    database.Run("INSERT OR REPLACE INTO cloud_nodes VALUES (?, ?)", {userId, text});
}

}  // namespace Server
