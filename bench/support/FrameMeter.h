#pragma once

#include "support/BenchGame.h"
#include "support/Samples.h"

namespace Bench {

// For as long as it lives, draws the game's frames and times each from its update to its last pixel.
class FrameMeter {
public:
    // Milliseconds.
    Samples wall;
    Samples cpu;  // over all threads
    Samples mainThread;

    Samples drawCalls;

    // With a `stride` only one frame in so many is drawn and timed.
    explicit FrameMeter(BenchGame& game, int stride = 1);
    FrameMeter(const FrameMeter&) = delete;
    ~FrameMeter();

private:
    struct Clocks {
        double wall;
        double cpu;
        double mainThread;

        static Clocks Read();
    };

    void EndFrame();

    BenchGame& game;
    int stride;
    int frame = 0;
    Clocks start = Clocks::Read();
};

}  // namespace Bench
