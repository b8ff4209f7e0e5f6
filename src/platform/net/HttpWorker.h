#pragma once

#include <map>
#include <memory>
#include <thread>

#include "engine/core/Handle.h"
#include "engine/core/MainThread.h"
#include "platform/net/Http.h"

namespace Platform {

// The thread that carries out the run's HTTP requests, side by side and over connections that it keeps open.
class HttpWorker : public Engine::Tracked {
public:
    HttpWorker();
    // Abandons the requests under way; their callbacks never run.
    ~HttpWorker() override;

    void Start(HttpRequest request, Callback<HttpResponse> onDone);

private:
    class Transfer;

    void Post(std::function<void()> command);
    void Run();
    void FinishCompleted();
    void Finish(void* easy, Result<HttpResponse> result);
    void FailAll();

    std::shared_ptr<Engine::ActionQueue> mainThread = Engine::MainThread::Queue();
    std::shared_ptr<void> multi;
    std::map<void*, std::shared_ptr<Transfer>> transfers;  // by libcurl's handle; the worker thread's alone
    Engine::ActionQueue commands;
    bool isStopping = false;
    std::thread thread;
};

}  // namespace Platform
