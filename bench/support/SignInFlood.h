#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/RawExchange.h"
#include "support/Samples.h"

namespace Bench {

// Keeps wrong-password sign-ins under way against a server, as one other machine on a LAN might (from 127.0.0.2),
// sending each again as soon as it is answered. They are spread over several accounts, so that the server checks as
// many of them as its limits let through.
class SignInFlood {
public:
    SignInFlood(std::string url, int parallel);
    ~SignInFlood();

    // Ends the flood; the counts below are final after it.
    void Stop();

    int checked() const { return wrongPasswords; }  // answered after a password check
    int refused() const { return refusals; }        // answered at once, over a limit

private:
    void Run(int parallel);
    void Count(const Testing::RawExchange::Answer& answer);

    std::string url;
    std::vector<std::string> emails;
    std::atomic<bool> isStopping = false;
    int wrongPasswords = 0;
    int refusals = 0;
    std::thread thread;
};

// Times a player's custom sign-in to the game server and a read of their cloud copy, one after the other, again and
// again, until stopped.
class ServiceProbe {
public:
    ServiceProbe(std::string url, const std::string& gameServerKey);
    ~ServiceProbe();

    void Stop();

    // Milliseconds from request to whole answer; read them once stopped.
    const Samples& signIns() const { return signInTimes; }
    const Samples& reads() const { return readTimes; }

private:
    void Run();
    static double Time(Testing::RawExchange& exchange);

    std::string url;
    std::string authorization;
    std::string readTarget;
    std::atomic<bool> isStopping = false;
    Samples signInTimes;
    Samples readTimes;
    std::thread thread;
};

}  // namespace Bench
