#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Bench {

// Keeps connections open to a server from one loopback address, as a hostile machine on a LAN might: each sends its
// opening bytes (none, or a request less its last byte) and then nothing, and is opened again as soon as the server
// answers or closes it.
class Hoard {
public:
    Hoard(const std::string& url, std::string from, int connections, std::string opening = {});
    ~Hoard();

    // Closes them all; the count below is final after it.
    void Stop();

    int opened() const { return openings; }  // reopenings included

private:
    void Run();

    int port;
    std::string from;
    int connections;
    std::string opening;
    std::atomic<bool> isStopping = false;
    std::atomic<int> openings = 0;
    std::thread thread;
};

}  // namespace Bench
