/*
 * Offers a table of subcommands, lets CLI11 parse the line, and runs the action of the one that
 * was named. Declaring a command yields its action, and the parse callback merely stores it, so
 * the work starts only after the whole line has been accepted.
 */
#include <iostream>

#include "courses/Commands.h"

namespace {

using namespace Courses;

struct Command {
    const char* name;
    const char* summary;
    // Adds the command's options to its subcommand and returns what to run once they are parsed.
    Action (*declare)(CLI::App&);
};

constexpr Command COMMANDS[] = {
    {"build", "Turn plans into course files", BuildCommand},
    {"check", "Look for faults in course files", CheckCommand},
    {"draw", "Draw a course, or a contact sheet of several", DrawCommand},
    {"draft", "Create, generate or edit a course part by part", DraftCommand},
    {"solve", "Find a good round, set hits and score by it, and write the replay", SolveCommand},
    {"record", "Record the bot's shots on battle courses", RecordCommand},
    {"stress", "Look for places where a ball gets stuck", StressCommand},
    {"casual", "Measure how often a casual player wins", CasualCommand},
    {"curve", "Plot the casual player's win rate over the solved levels", CurveCommand},
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App line("Makes Minigolf's courses; docs/courses.md is the guide.");
    // Exactly one subcommand is required, so an action has been chosen whenever parsing succeeds.
    line.require_subcommand(1);
    Action chosen;
    for (const Command& command : COMMANDS) {
        CLI::App& subcommand = *line.add_subcommand(command.name, command.summary);
        // declare runs while the capture is made, not in the callback, so the options exist before
        // the line is parsed.
        subcommand.callback([&chosen, action = command.declare(subcommand)] { chosen = action; });
    }
    // The macro returns from main itself on a bad line or a call for help.
    CLI11_PARSE(line, argc, argv);

    try {
        return chosen() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "minigolf-courses: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
