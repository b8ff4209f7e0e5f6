/*
 * Names, reads and writes the JSON files of courses. Read turns JSON into a course and throws on a
 * part of impossible size. WriteCompact goes the other way: it empties some fields of the parts,
 * prunes the long lists and prints each of their entries on its own line.
 */
#include "course/data/CourseFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Golf::World::CourseFile {
namespace {

// Three decimals: 1.23456 becomes 1.235.
constexpr double STEPS_PER_UNIT = 1000;
constexpr float MAX_PART_SIZE = 100;

// Rounds the numbers and drops the members that are zero, false or empty. Answers whether anything is left.
bool Prune(Json& json) {
    if (json.IsObject()) {
        Json::Object kept;
        for (auto& [key, member] : json.AsObject()) {
            // Members are pruned first, so an object left with none is itself dropped by its
            // parent.
            if (Prune(member)) kept.emplace_back(key, std::move(member));
        }
        json = std::move(kept);
        return json.size() > 0;
    }
    if (json.IsArray()) {
        // Items stay even when zero, since their places carry meaning: [0,0,1] must keep three.
        for (Json& item : json.AsArray()) Prune(item);
        return json.size() > 0;
    }
    if (json.IsNumber()) {
        const double rounded = std::round(json.AsDouble() * STEPS_PER_UNIT) / STEPS_PER_UNIT;
        // Whole numbers become integers, and 0.0004 rounds to 0 and counts as empty.
        json = rounded == std::floor(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
        return rounded != 0;
    }
    // What is neither a boolean nor a string here, such as null, is dropped.
    return json.IsBool() ? json.AsBool() : json.IsString() && !json.AsString().empty();
}

// The value under such a key must be an array, as Print walks it as one.
bool HasALineForEachEntry(std::string_view key) {
    return key == "parts" || key == "pickUps" || key == "obstacles" || key == "decorations" || key == "MovesList";
}

std::string Print(const Json& json, int depth) {
    if (!json.IsObject()) return json.Dump();
    std::vector<std::string> members;
    for (const auto& [key, member] : json.AsObject()) {
        if (!HasALineForEachEntry(key)) {
            members.push_back(fmt::format("\"{}\":{}", key, Print(member, depth)));
            continue;
        }
        std::vector<std::string> lines;
        for (const Json& entry : member.AsArray()) {
            // Only these entries deepen the indent; other nested objects stay on their parent's
            // line.
            lines.push_back("\n" + std::string(depth + 1, ' ') + Print(entry, depth + 1));
        }
        members.push_back(fmt::format("\"{}\":[{}]", key, fmt::join(lines, ",")));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

std::string PackFolder(std::string_view packId) {
    std::string folder(packId);
    // The letter is taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(folder, folder.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return "courses/" + folder;
}

std::string AssetName(std::string_view packId, int num) {
    return fmt::format("{}/{}.json", PackFolder(packId), num);
}

TrackData Read(const Json& json) {
    json.AsObject();
    auto course = FromJson<TrackData>(json);
    for (size_t i = 0; i < course.parts.size(); ++i) {
        const TrackPartData& part = course.parts[i];
        for (const auto& [field, size] : {std::pair{"width", part.width}, {"length", part.length}}) {
            // Put as a negated range so that NaN, which fails both comparisons, is refused as
            // well.
            if (!(size > 0 && size <= MAX_PART_SIZE)) {
                throw JsonError(fmt::format("parts.{}.{}: must be above 0 and at most {}", i, field, MAX_PART_SIZE));
            }
        }
    }
    return course;
}

std::string WriteCompact(TrackData course) {
    for (TrackPartData& part : course.parts) {
        // The course came by value, so the caller's parts keep these fields.
        part.ground = part.underground = {};
        part.bounds.clear();
    }
    Json json = ToJson(course);
    for (auto& [key, member] : json.AsObject()) {
        // The other fields do not all start at zero, so they are always written.
        if (HasALineForEachEntry(key)) Prune(member);
    }
    return Print(json, 0) + "\n";
}

}  // namespace Golf::World::CourseFile
