/*
 * Runs one Driver for the life of the process and feeds it the lines of standard input until that
 * ends. An exception that leaves the driver ends the program with a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Driver.h"

namespace {

using Engine::Json;

void AnswerCommands(Drive::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer, so a caller must not wait for one.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // A line that does not parse is executed as an empty Json, so it is answered too.
        // std::endl flushes, without which a caller on a pipe could wait forever.
        std::cout << driver.Execute(Json::TryParse(line).value_or(Json())).Dump() << std::endl;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Golf::App::Options options;
    bool isRealtime = false;
    const auto addOptions = [&](CLI::App& line) {
        line.add_option("--seed", options.runtime.seed, "Seed of the random numbers")->type_name("N");
        line.add_option("--clock", options.runtime.startClock, "The time at the start")->type_name("UNIX_SECONDS");
        line.add_flag("--realtime", isRealtime, "Follow the real clock");
    };
    const std::string description = "Plays Minigolf by JSON commands, one a line, from standard input.";
    if (const auto exitCode = Golf::App::ParseOptions(argc, argv, options, description, addOptions)) return *exitCode;
    options.runtime.isSimulated = !isRealtime;

    try {
        Drive::Driver driver(options);
        AnswerCommands(driver);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "minigolf-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
