#include "support/FrameMeter.h"

#include "support/Usage.h"

namespace Bench {

FrameMeter::Clocks FrameMeter::Clocks::Read() {
    return {1000 * WallSeconds(), 1000 * CpuSeconds(), 1000 * ThreadCpuSeconds()};
}

FrameMeter::FrameMeter(BenchGame& game, int stride) : game(game), stride(stride) {
    game.driver().afterFrame = [this] { EndFrame(); };
}

FrameMeter::~FrameMeter() {
    game.driver().afterFrame = nullptr;
}

void FrameMeter::EndFrame() {
    if (++frame % stride == 0) {
        game.Draw();
        const Clocks end = Clocks::Read();
        wall.Add(end.wall - start.wall);
        cpu.Add(end.cpu - start.cpu);
        mainThread.Add(end.mainThread - start.mainThread);
        drawCalls.Add(game.driver().graphics().drawCalls());
    }
    start = Clocks::Read();
}

}  // namespace Bench
