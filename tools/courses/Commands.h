#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace Courses {

// Does a command's work once the line is parsed, and answers whether all went well.
using Action = std::function<bool()>;

// Each declares its options on its own sub-command. main.cpp lists them.
Action BuildCommand(CLI::App& line);
Action CheckCommand(CLI::App& line);
Action DrawCommand(CLI::App& line);
Action DraftCommand(CLI::App& line);
Action SolveCommand(CLI::App& line);
Action RecordCommand(CLI::App& line);
Action StressCommand(CLI::App& line);
Action CasualCommand(CLI::App& line);
Action CurveCommand(CLI::App& line);

// Prints a course's faults; true when there are none.
bool Report(int num, const std::vector<std::string>& faults);

}  // namespace Courses
