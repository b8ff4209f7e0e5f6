/*
 * Finds course files and plans below the assets folder and reads, writes and lists them. A
 * course's file name follows from its number and the pack that holds it, and reading and writing
 * both go through the same helper, so they agree on the path. Plans are read in bulk, with
 * mistakes collected beside the good ones, whereas a failed write throws.
 */
#include "courses/Shipped.h"

#include <algorithm>
#include <cstdio>

#include "course/authoring/plan/CoursePlan.h"
#include "course/data/CourseFile.h"
#include "course/data/TracksContainer.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"

namespace Courses::Shipped {
namespace {

using namespace Golf;
using namespace Golf::World;

std::string AssetName(int num) {
    return CourseFile::AssetName(PackOfCourse(num), num);
}

}  // namespace

bool IsInRanges(int num, const std::vector<std::string>& ranges) {
    return ranges.empty() || std::ranges::any_of(ranges, [&](const std::string& range) {
               int first = 0;
               int last = 0;
               // sscanf tells how many numbers it read. "7" gives 1, so only 7 matches; "41-80"
               // gives 2 and takes in both ends. Text that does not start with a number gives less
               // than 1 and throws.
               const int read = std::sscanf(range.c_str(), "%d-%d", &first, &last);
               if (read < 1) throw std::runtime_error(fmt::format("'{}' is not a number or a range like 1-40", range));
               return num >= first && num <= (read == 2 ? last : first);
           });
}

std::vector<int> Numbers(const std::vector<std::string>& ranges) {
    std::vector<int> numbers;
    for (const TrackPack& pack : TracksContainer::instance().packs) {
        for (const TrackTemplatePtr& track : pack.prefabs) {
            if (IsInRanges(track->num(), ranges)) numbers.push_back(track->num());
        }
    }
    // Ranges that match no course count as a mistake, so a caller gets at least one number back.
    if (numbers.empty()) throw std::runtime_error("there is no such course");
    return numbers;
}

std::optional<TrackData> Read(int num) {
    if (!std::filesystem::exists(Assets::Path(AssetName(num)))) return std::nullopt;
    return TrackTemplate(num, AssetName(num)).data();
}

void Write(const TrackData& course) {
    WriteFile(Assets::Path(AssetName(course.num)), CourseFile::WriteCompact(course));
}

Plans ReadPlans() {
    Plans read;
    for (const std::string& file : Assets::List("courses/plans")) {
        try {
            for (CoursePlan& plan : CoursePlan::Parse(Assets::Read(file), "assets/" + file)) {
                const int num = plan.course.num;
                // emplace keeps the plan that came first, so a duplicate costs only the later one.
                // The number was copied beforehand because the plan may have been moved from when
                // the message needs it.
                if (!read.plans.emplace(num, std::move(plan)).second) {
                    read.errors.push_back(fmt::format("course {}: it is planned twice", num));
                }
            }
        } catch (const PlanError& error) {
            read.errors.emplace_back(error.what());
        }
    }
    return read;
}

std::filesystem::path Checkout() {
    // canonical resolves symbolic links, so the two steps up start from the real folder even when
    // assets is only linked to. It throws when the folder does not exist.
    return std::filesystem::canonical(Assets::Path("courses")).parent_path().parent_path();
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    if (!Files::Write(path, text)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Courses::Shipped
