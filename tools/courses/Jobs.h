#pragma once

#include <functional>
#include <vector>

namespace Courses {

// Runs `work` for each course in a process of its own, that many at a time, since a process holds one game. Answers
// whether all went well; an exception is printed as its course's fault. No game may be running.
bool ForEachCourse(const std::vector<int>& numbers, int jobs, const std::function<bool(int)>& work);

}  // namespace Courses
