#include "server/cloud/DatabaseService.h"

namespace Server {
namespace {

constexpr std::string_view SUFFIX = ".json";
constexpr std::size_t MAX_BYTES_PER_USER = 1024 * 1024;
// A write's cost grows with its size, so it counts once more against its address's limit for each of these.
constexpr std::size_t BYTES_PER_WRITE_COUNT = 16 * 1024;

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

DatabaseService::DatabaseService(Database& database, const CloudTokens& tokens, RateLimit writesPerAddress,
                                 Clock intervalClock)
    : database(database), tokens(tokens), writes(writesPerAddress, std::move(intervalClock)) {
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

    try {
        return HttpResponse{200, ToText(Apply(request, keys[1], JsonTree::Path(keys).subspan(2)))};
    } catch (const JsonTree::InvalidData& invalid) {
        return Error(400, invalid.what());
    }
}

Json DatabaseService::Apply(const HttpRequest& request, const std::string& userId, JsonTree::Path path) {
    if (request.method == "GET") return Load(userId).Read(path);
    if (request.method != "PUT" && request.method != "PATCH") throw Error(405, "Method not allowed");
    if (!TakeWrite(request)) throw Error(429, "Too many requests");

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

bool DatabaseService::TakeWrite(const HttpRequest& request) {
    const std::size_t counts = 1 + request.body.size() / BYTES_PER_WRITE_COUNT;
    for (std::size_t taken = 0; taken < counts; ++taken) {
        if (writes.Take(request.peer)) continue;
        while (taken-- > 0) writes.GiveBack(request.peer);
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
