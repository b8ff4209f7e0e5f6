/*
 * Merges the player's notes and the game's log into one short history and remembers the first
 * fault. The log callback holds a pointer to the journal, so it is installed for exactly the
 * journal's lifetime.
 */
#include "soak/Journal.h"

#include "engine/core/Log.h"

namespace Soak {
namespace {

using namespace Engine;

constexpr std::size_t LINES_KEPT = 60;
constexpr std::size_t LONGEST_LINE = 200;

}  // namespace

Journal::Journal(bool echoes) : echoes(echoes) {
    Log::Redirect([this](Log::Level level, std::string_view line) {
        // Note locks the mutex itself, and it is not recursive, so the lock below must come after.
        // This order also makes the fault's own line the last one kept.
        Note(fmt::format("    {}", line));
        const std::lock_guard lock(mutex);
        if (level == Log::Level::Fault && !firstFault) firstFault = line;
    });
}

Journal::~Journal() {
    Log::Redirect({});
}

void Journal::Note(std::string_view line) {
    const std::lock_guard lock(mutex);
    if (echoes) fmt::print(stderr, "{}\n", line);
    // What led up to a fault must not be pushed out by what follows from it.
    if (firstFault) return;
    lines.emplace_back(line.substr(0, LONGEST_LINE));
    if (lines.size() > LINES_KEPT) lines.pop_front();
}

std::optional<std::string> Journal::fault() const {
    const std::lock_guard lock(mutex);
    return firstFault;
}

std::string Journal::LastLines() const {
    const std::lock_guard lock(mutex);
    return fmt::to_string(fmt::join(lines, "\n"));
}

int Journal::VisitsTo(const std::string& place) const {
    const auto found = visits.find(place);
    return found == visits.end() ? 0 : found->second;
}

}  // namespace Soak
