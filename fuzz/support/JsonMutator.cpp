#include "fuzz/support/JsonMutator.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Json.h"

namespace Fuzz {
namespace {

using namespace Engine;

template <class T>
using Limits = std::numeric_limits<T>;

Json EdgeNumber(RandomStream& random) {
    const Json numbers[] = {0,
                            1,
                            -1,
                            2,
                            5,
                            99,
                            1000,
                            -1000,
                            100'000,
                            0.5,
                            1e-3,
                            1e-30,
                            1e9,
                            3e38,
                            -3e38,
                            1e300,
                            Limits<int>::max(),
                            Limits<int>::min(),
                            Limits<std::int64_t>::max(),
                            Limits<std::int64_t>::min()};
    return numbers[random.Range(0, static_cast<int>(std::size(numbers)))];
}

void Collect(Json& json, std::vector<Json*>& values) {
    values.push_back(&json);
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) Collect(item, values);
    } else if (json.IsObject()) {
        for (auto& [key, member] : json.AsObject()) Collect(member, values);
    }
}

template <class List>
void RepeatOrRemoveOne(List& list, RandomStream& random) {
    const auto entry = list.begin() + random.Range(0, static_cast<int>(list.size()));
    random.Value() < 0.5f ? list.erase(entry) : list.insert(entry, *entry);
}

}  // namespace

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
    std::optional<Json> root = Json::TryParse(text);
    if (!root) return std::nullopt;
    std::vector<Json*> values;
    Collect(*root, values);

    RandomStream random(seed);
    const auto anyValue = [&]() -> Json& { return *values[random.Range(0, static_cast<int>(values.size()))]; };
    Json& value = anyValue();
    if (value.IsNumber()) {
        value = EdgeNumber(random);
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.size() == 0) {
        value = anyValue();
    } else if (value.IsArray()) {
        RepeatOrRemoveOne(value.AsArray(), random);
    } else {
        RepeatOrRemoveOne(value.AsObject(), random);
    }
    return root->Dump();
}

}  // namespace Fuzz
