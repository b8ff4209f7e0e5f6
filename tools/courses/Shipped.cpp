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
    if (numbers.empty()) throw std::runtime_error("there is no such course");
    return numbers;
}

std::optional<TrackData> Read(int num) {
    if (!std::filesystem::exists(Assets::Path(AssetName(num)))) return std::nullopt;
    return TrackTemplate(num, AssetName(num)).data();
}

void Write(const TrackData& course) {
    const std::filesystem::path path = Assets::Path(AssetName(course.num));
    std::filesystem::create_directories(path.parent_path());
    if (!Files::Write(path, CourseFile::WriteCompact(course)))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Courses::Shipped
