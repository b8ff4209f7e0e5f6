#pragma once

namespace Golf::App {

// Gives each interface that a lower floor calls its provider on a higher one, for the run.
void ConnectCrossings();

}  // namespace Golf::App
