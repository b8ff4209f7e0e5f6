#include "support/SignInFlood.h"

#include "platform/net/Base64.h"

namespace Bench {
namespace {

using Testing::RawExchange;
using namespace std::chrono_literals;

// Ten wrong passwords lock an e-mail, so the flood needs this many to reach the limit of its address.
constexpr int FLOODED_ACCOUNTS = 8;
constexpr auto FLOOD_POLL = 1ms;
constexpr auto PROBE_INTERVAL = 50ms;
constexpr const char* ACCOUNTS = "/identitytoolkit.googleapis.com/v1/accounts:";
constexpr const char* FLOODER = "127.0.0.2";

std::string Credentials(const std::string& email, const std::string& password) {
    return Engine::Json(Engine::Json::Object{{"email", email}, {"password", password}}).Dump();
}

}  // namespace

SignInFlood::SignInFlood(std::string url, int parallel) : url(std::move(url)) {
    std::vector<std::unique_ptr<RawExchange>> signUps;
    for (int i = 0; i < FLOODED_ACCOUNTS; ++i) {
        emails.push_back("flooded-" + std::to_string(i) + "@example.com");
        signUps.push_back(std::make_unique<RawExchange>(this->url, "POST", std::string(ACCOUNTS) + "signUp?key=k",
                                                        Credentials(emails.back(), "the-right-one"),
                                                        std::vector<std::string>{}, FLOODER));
    }
    for (const auto& signUp : signUps) signUp->Wait();
    thread = std::thread([this, parallel] { Run(parallel); });
}

SignInFlood::~SignInFlood() {
    Stop();
}

void SignInFlood::Stop() {
    isStopping = true;
    if (thread.joinable()) thread.join();
}

void SignInFlood::Run(int parallel) {
    std::vector<std::unique_ptr<RawExchange>> underWay(parallel);
    for (int sent = 0; !isStopping; std::this_thread::sleep_for(FLOOD_POLL)) {
        for (auto& exchange : underWay) {
            if (exchange && !exchange->IsAnswered()) continue;
            if (exchange) Count(exchange->Wait());
            const std::string& email = emails[sent++ % emails.size()];
            exchange =
                std::make_unique<RawExchange>(url, "POST", std::string(ACCOUNTS) + "signInWithPassword?key=k",
                                              Credentials(email, "a-guess"), std::vector<std::string>{}, FLOODER);
        }
    }
}

void SignInFlood::Count(const RawExchange::Answer& answer) {
    const std::string message = answer.status == 400 ? answer.Json()["error"]["message"].AsString() : "";
    if (message == "INVALID_PASSWORD") ++wrongPasswords;
    if (message.starts_with("TOO_MANY_ATTEMPTS_TRY_LATER")) ++refusals;
}

ServiceProbe::ServiceProbe(std::string url, const std::string& gameServerKey)
    : url(std::move(url)), authorization("Authorization: Basic " + Platform::Base64::Encode(gameServerKey + ':')) {
    const Engine::Json account =
        RawExchange(this->url, "POST", std::string(ACCOUNTS) + "signUp?key=k", "{}").Wait().Json();
    readTarget = "/db/users/" + account["localId"].AsString() + ".json?auth=" + account["idToken"].AsString();
    thread = std::thread([this] { Run(); });
}

ServiceProbe::~ServiceProbe() {
    Stop();
}

void ServiceProbe::Stop() {
    isStopping = true;
    if (thread.joinable()) thread.join();
}

void ServiceProbe::Run() {
    while (!isStopping) {
        RawExchange signIn(url, "POST", "/v2/account/authenticate/custom", R"({"id":"probing-player"})",
                           {authorization});
        signInTimes.Add(Time(signIn));
        RawExchange read(url, "GET", readTarget);
        readTimes.Add(Time(read));
        std::this_thread::sleep_for(PROBE_INTERVAL);
    }
}

double ServiceProbe::Time(RawExchange& exchange) {
    exchange.Wait();
    return exchange.elapsed().count();
}

}  // namespace Bench
