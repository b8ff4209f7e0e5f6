/*
 * Reads the command line, plays one seeded run and turns its outcome into an exit code. The
 * journal is handed to the player for the run and afterwards supplies either the last lines before
 * a failure or the counts of the places seen.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/RandomPlayer.h"

int main(int argc, char** argv) {
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    double minutes = 10;
    bool isVerbose = false, listsPlaces = false;

    CLI::App line("Plays Minigolf at random, until an uncaught error or a screen that cannot be left.",
                  "minigolf-soak");
    line.add_option("--data-dir", dataFolder, "A new folder for the game")->required()->check(CLI::NonexistentPath);
    line.add_option("--seed", seed, "The same seed plays the same game");
    line.add_option("--minutes", minutes, "Of game time");
    line.add_flag("--verbose", isVerbose, "Print every move and the game's log");
    line.add_flag("--places", listsPlaces, "List how often each screen, course and control was seen");
    CLI11_PARSE(line, argc, argv);

    // Both are declared outside the try block, because the handler still needs the journal's last
    // lines and the time played. The journal comes first, so it also outlives the player.
    Soak::Journal journal(isVerbose);
    Soak::RandomPlayer player(dataFolder, seed, journal);
    try {
        player.Play(minutes * 60);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\nSeed {} failed after {:.0f} s: {}\n", journal.LastLines(), seed, player.secondsPlayed(),
                   error.what());
        return EXIT_FAILURE;
    }
    if (listsPlaces) {
        for (const auto& [place, visits] : journal.places()) fmt::print("{:6} {}\n", visits, place);
    }
    fmt::print("Seed {} played {:.0f} s and saw {} places\n", seed, player.secondsPlayed(), journal.places().size());
    return EXIT_SUCCESS;
}
