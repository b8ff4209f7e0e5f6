#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Server {

// Threads that take turns between the clients whose work they run, so that a client who asks for much waits mostly
// behind itself. With one thread, each client's work runs in the order given.
class FairPool {
public:
    explicit FairPool(int threadCount);
    ~FairPool();

    FairPool(const FairPool&) = delete;
    FairPool& operator=(const FairPool&) = delete;

    // Once stopped, drops the work.
    void Post(const std::string& client, std::function<void()> work);

    // Drops the work not yet begun, and returns when the work under way is done.
    void Stop();

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable hasWork;
    std::unordered_map<std::string, std::deque<std::function<void()>>> queues;
    std::deque<std::string> turns;  // The clients with work waiting, each once, the next to be served first.
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace Server
