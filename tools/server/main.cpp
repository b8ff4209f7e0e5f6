// minigolf-server: every service of the game on one port, for one machine or a LAN.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "server/LocalServer.h"
#include "server/common/Database.h"
#include "server/common/Json.h"

namespace {

namespace fs = std::filesystem;

constexpr double SHORTEST_INTERVAL_SECONDS = 0.05;
constexpr double LONGEST_INTERVAL_SECONDS = 3600;
constexpr std::chrono::seconds LONGEST_STOP{1};  // well within the two seconds that a stop may take

// The key that the game ships with, so that the two programs fit together with no option given.
std::string ShippedKey() {
    // The link names the running program, so the working directory does not matter: for
    // /opt/golf/bin/minigolf-server the settings are read from
    // /opt/golf/share/minigolf/assets/settings.json.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    std::string problem;
    const auto settings = Server::ReadJsonFile(programs / "../share/minigolf/assets/settings.json", problem);
    if (!problem.empty()) throw std::runtime_error(problem + "; give --key");
    // Without settings the key is empty, which main turns into an error that asks for --key.
    return settings ? Server::TextMember(Server::Member(*settings, "gameServer"), "key") : "";
}

fs::path DefaultDataFolder() {
    // An empty variable counts as unset. Without HOME as well, the folder is made relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "minigolf-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/minigolf-server";
}

void SetAddress(Server::ServerOptions& options, const std::string& address) {
    // The last colon is the one before the port, also in an IPv6 address: "[::1]:7350" splits into
    // "[::1]" and "7350", and the brackets are dropped below to leave "::1".
    const std::size_t colon = address.rfind(':');
    if (colon == address.npos || !CLI::detail::lexical_cast(address.substr(colon + 1), options.port)) {
        throw std::invalid_argument("--listen takes HOST:PORT");
    }
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
}

void ServeUntilStopped(Server::ServerOptions options) {
    // Blocked before the server starts its threads, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The signals wait, blocked, until the start is over; the check of a large database asks after them.
    options.isStopping = [] {
        // sigpending only looks and takes nothing, so a signal seen here is still there for
        // sigwait.
        sigset_t pending;
        sigpending(&pending);
        return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGTERM) == 1;
    };
    const Server::LocalServer server(options);
    std::cerr << "minigolf-server: serving " << server.holdings() << std::endl;
    // The only line on standard output, written once the server is constructed; the other messages
    // go to standard error. A script can wait for it and read the address.
    std::cout << "listening on " << server.url() << std::endl;
    int received = 0;
    // A signal that arrived during the start is still pending, so this returns at once.
    sigwait(&stopSignals, &received);

    // What is acknowledged is in the database's log already, so a request still under way may be cut short.
    std::thread([] {
        // Runs beside the destructor of the server, which starts when this function returns. If
        // that takes less than a second, main returns and the process ends with this thread still
        // asleep; otherwise the thread ends the process.
        std::this_thread::sleep_for(LONGEST_STOP);
        std::fputs("minigolf-server: stopped without waiting for the requests under way\n", stderr);
        // Runs no destructors and no exit handlers, so it cannot get stuck behind the main thread,
        // which is still taking the server down.
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:7350";
    std::string dataFolder = DefaultDataFolder();
    std::string key;
    double intervalSeconds = 1;
    Server::ServerOptions options;
    // A copy, because the option sets only the count of a limit that also has a period; the two
    // are joined after parsing. The connection limit is a plain number, so its option writes
    // through the reference.
    int gameSignInsPerMinute = options.limits.gameSignInsPerAddress.count;
    int& connectionsPerAddress = options.limits.connectionsPerAddress;

    CLI::App program("Sign-in, cloud save, remote settings and battles for Minigolf");
    program.add_option("--listen", address, "HOST:PORT; port 0 picks a free one")->capture_default_str();
    program.add_option("--data-dir", dataFolder, "For the database, remote-config.json and more-games.json")
        ->capture_default_str();
    program.add_option("--key", key, "The game server's key; by default that of the game's settings");
    program.add_option("--matchmaker-interval", intervalSeconds, "Seconds between two rounds of matching")
        ->capture_default_str()
        ->check(CLI::Range(SHORTEST_INTERVAL_SECONDS, LONGEST_INTERVAL_SECONDS));
    program
        .add_option("--game-sign-ins-per-minute", gameSignInsPerMinute,
                    "Game-server sign-ins, and as many sockets, that one address may begin in a minute")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    program
        .add_option("--connections-per-address", connectionsPerAddress,
                    "Connections, sockets included, that one address may hold open at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);

    try {
        program.parse(argc, argv);
        // One option sets both limits: 30 allows an address 30 sign-ins and 30 sockets a minute.
        options.limits.gameSignInsPerAddress =
            options.limits.socketsPerAddress = {gameSignInsPerMinute, std::chrono::minutes(1)};
        SetAddress(options, address);
        options.dataDir = dataFolder;
        // The settings file is read only when no key is given, so with --key it may be missing.
        options.gameServerKey = key.empty() ? ShippedKey() : key;
        if (options.gameServerKey.empty()) throw std::invalid_argument("The game's settings name no key; give --key");
        // The option's range keeps this above zero: the shortest interval, 0.05 s, becomes 50 ms.
        options.matchmakerInterval =
            std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(intervalSeconds));
        ServeUntilStopped(options);
        return EXIT_SUCCESS;
    } catch (const Server::Database::Stopped& stop) {
        // A stop asked for during the start is a normal end, hence the success code.
        std::cerr << "minigolf-server: " << stop.what() << '\n';
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Thrown by parse for --help. It derives from std::exception, so it has to be caught
        // before the handler below, which would report it as a failure.
        return program.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "minigolf-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
