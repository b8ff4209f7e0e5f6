#include "server/http/FairPool.h"

#include <cstdio>
#include <exception>

namespace Server {

FairPool::FairPool(int threadCount) {
    for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { Serve(); });
}

FairPool::~FairPool() {
    Stop();
}

void FairPool::Post(const std::string& client, std::function<void()> work) {
    {
        const std::lock_guard lock(mutex);
        if (isStopping) return;
        auto& queue = queues[client];
        if (queue.empty()) turns.push_back(client);
        queue.push_back(std::move(work));
    }
    hasWork.notify_one();
}

void FairPool::Stop() {
    decltype(queues) dropped;  // Destroyed unlocked: the work may own what posts more.
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        dropped = std::move(queues);
        queues.clear();
        turns.clear();
    }
    hasWork.notify_all();
    for (std::thread& thread : threads) {
        if (thread.joinable()) thread.join();
    }
}

void FairPool::Serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex);
            hasWork.wait(lock, [this] { return isStopping || !turns.empty(); });
            if (isStopping) return;
            const std::string client = std::move(turns.front());
            turns.pop_front();
            const auto queue = queues.find(client);
            work = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty()) {
                queues.erase(queue);
            } else {
                turns.push_back(client);
            }
        }
        try {
            work();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "[Server] Work failed: %s\n", failure.what());
        }
    }
}

}  // namespace Server
