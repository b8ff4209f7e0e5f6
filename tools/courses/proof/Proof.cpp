/*
 * Keeps the findings about a course as JSON in a folder beside the replays, and gives them back
 * only while the course still has the fingerprint stored with them. Solve takes the fingerprint
 * last, after the hits and the score bar are set, because those belong to the hashed data.
 */
#include "courses/proof/Proof.h"

#include "course/data/CourseFile.h"
#include "courses/Shipped.h"
#include "courses/proof/Replay.h"
#include "engine/storage/Files.h"

namespace Courses {
namespace {

constexpr std::uint64_t FNV_BASIS = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

std::filesystem::path PathOf(int course) {
    return Replay::Folder() / fmt::format("proofs/{}.json", course);
}

}  // namespace

// Works on its own copy. With the name and decorations cleared, a change to either keeps a proof
// valid, while a change to anything else that WriteCompact puts out makes it stale. The hash is
// 64-bit FNV-1a, printed as 16 hex digits with leading zeros.
std::string Proof::FingerprintOf(TrackData course) {
    course.trackName.clear();
    course.decorations.clear();
    std::uint64_t hash = FNV_BASIS;
    for (const unsigned char byte : CourseFile::WriteCompact(course)) hash = (hash ^ byte) * FNV_PRIME;
    return fmt::format("{:016x}", hash);
}

std::optional<Proof> Proof::Read(const TrackData& course) {
    const std::optional<std::string> text = Files::Read(PathOf(course.num));
    if (!text) return std::nullopt;
    Proof proof;
    FromJson(Json::Parse(*text), proof);
    // A stale proof reads just like a missing file, so callers have a single case to handle.
    return proof.fingerprint == FingerprintOf(course) ? std::optional(proof) : std::nullopt;
}

void Proof::Write(int course) const {
    Shipped::WriteFile(PathOf(course), ToJson(*this).Dump() + '\n');
}

std::string Proof::Describe(const TrackData& course) const {
    std::string text = fmt::format("{:3} {:<22} par {}", course.num, course.trackName, par);
    if (IsBattleCourse(course)) {
        text += fmt::format(", casual {} hits, {} bot shots", casualHits,
                            course.botData ? course.botData->MovesList.size() : 0);
    } else {
        text += fmt::format(" of {} hits, coins {}/{}, score {} (bar {}), quest {}, casual {} hits, wins {} %",
                            course.startHits, coins, course.coinsCount, score, course.scoreMax,
                            questHits > 0 ? fmt::format("in {}", questHits) : "NOT MET", casualHits, casualWinPercent);
    }
    for (const std::string& fault : faults) text += "\n    FAULT: " + fault;
    return text;
}

}  // namespace Courses
