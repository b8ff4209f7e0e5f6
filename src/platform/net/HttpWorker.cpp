/*
 * Runs HTTP transfers on one thread around a libcurl multi handle. Other threads queue commands
 * and wake the poll; the worker then adds the transfers, drives them and posts each result to the
 * main thread's queue. The transfer map belongs to the worker until it has been joined. A transfer
 * stays in that map from its start until it finishes, which keeps alive the memory that libcurl
 * points into.
 */
#include "platform/net/HttpWorker.h"

#include <curl/curl.h>

#include "engine/storage/AppSettings.h"
#include "platform/net/Lockstep.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

constexpr long MAX_REDIRECTS = 3;
constexpr int IDLE_WAIT_MS = 60'000;

struct NetworkSettings {
    float timeoutSeconds = 10;
    JSON_FIELDS(timeoutSeconds)
};

std::shared_ptr<void> MakeMulti() {
    // A local static, so the global set-up happens once and before the first multi handle is made.
    [[maybe_unused]] static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), curl_multi_cleanup};
}

}  // namespace

// One request with its easy handle. libcurl keeps raw pointers to this object, its body and its
// header list, so it must stay at one address until the handle is removed.
class HttpWorker::Transfer {
public:
    Transfer(HttpRequest toSend, Callback<HttpResponse> onDone)
        : onDone(std::move(onDone)), request(std::move(toSend)) {
        const float timeoutSeconds = Engine::AppSettings::Section<NetworkSettings>("network").timeoutSeconds;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        // Keeps libcurl from using signals for time-outs, which do not suit a program with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // An empty proxy overrides any named in the environment, so loopback addresses are reached
        // directly.
        if (Url::Parse(request.url)->IsLoopback()) Set(CURLOPT_PROXY, "");
        // OpenSSL's own way to name other authorities, which the sockets follow too.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, authorities);

        for (const std::string& header : request.headers)
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());

        if (request.method == "GET") {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        } else {
            // Sends the body as a POST would, under the request's own method name. Redirects are
            // not followed here, as libcurl leaves that off by default.
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.c_str());
        }
    }

    CURL* handle() const { return easy.get(); }

    Result<HttpResponse> Outcome(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return Unreachable("The server's answer is too large");
        if (code != CURLE_OK) return Unreachable(curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        curl_header* etag = nullptr;
        // The -1 asks for the last response's header, so after a redirect the tag belongs to the
        // final answer.
        const bool hasEtag = curl_easy_header(handle(), "ETag", 0, CURLH_HEADER, -1, &etag) == CURLHE_OK;
        return HttpResponse{static_cast<int>(status), std::move(received), hasEtag ? etag->value : ""};
    }

    Callback<HttpResponse> onDone;
    // Held for as long as the transfer exists; Lockstep::Settle waits for it.
    Engine::PendingWork::Token pending = Lockstep::BeginWork();

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Outcome
        // reports as too large. With a limit of 10 and 8 received, 2 more pass and 3 do not.
        if (self.received.size() + count > self.request.maxAnswerBytes) return 0;
        self.received.append(bytes, count);
        return count;
    }

    HttpRequest request;
    std::string received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Declared last so that it is destroyed first, while the headers and the body it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

// The thread is the last member declared, so everything Run uses exists before it starts.
HttpWorker::HttpWorker() : multi(MakeMulti()), thread([this] { Run(); }) {
    Reachability::OnLost().Add(this, [this] { Post([this] { FailAll(); }); });
}

HttpWorker::~HttpWorker() {
    // Sent as a command so that the flag is written on the thread that reads it, and the wake-up
    // ends the poll.
    Post([this] { isStopping = true; });
    thread.join();
    for (const auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi.get(), easy);
}

void HttpWorker::Start(HttpRequest request, Callback<HttpResponse> onDone) {
    // The transfer is made on the caller's thread, so its pending token already exists when a
    // Settle follows.
    Post([this, transfer = std::make_shared<Transfer>(std::move(request), std::move(onDone))] {
        transfers[transfer->handle()] = transfer;
        curl_multi_add_handle(multi.get(), transfer->handle());
    });
}

void HttpWorker::Post(std::function<void()> command) {
    // Queued before the wake-up: the other way round, the worker could wake to an empty queue and
    // then leave the command waiting for up to a minute.
    commands.Post(std::move(command));
    curl_multi_wakeup(multi.get());
}

void HttpWorker::Run() {
    while (!isStopping) {
        curl_multi_poll(multi.get(), nullptr, 0, IDLE_WAIT_MS, nullptr);
        commands.Drain();
        int running = 0;
        curl_multi_perform(multi.get(), &running);
        FinishCompleted();
    }
}

void HttpWorker::FinishCompleted() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        // The outcome is read before Finish removes the handle, since the message does not outlive
        // that removal.
        Finish(message->easy_handle, transfers.at(message->easy_handle)->Outcome(message->data.result));
    }
}

void HttpWorker::Finish(void* easy, Result<HttpResponse> result) {
    // Keeps the transfer and its pending token until the answer is queued, so Settle cannot find
    // the work idle too early.
    const std::shared_ptr<Transfer> transfer = transfers.extract(easy).mapped();
    curl_multi_remove_handle(multi.get(), easy);
    mainThread->Post([onDone = std::move(transfer->onDone), result = std::move(result)] { onDone(result); });
}

// Finish erases the entry it is given, so taking the first one each time empties the map.
void HttpWorker::FailAll() {
    while (!transfers.empty()) Finish(transfers.begin()->first, Unreachable(Reachability::NO_NETWORK));
}

}  // namespace Platform
