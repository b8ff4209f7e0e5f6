#pragma once

namespace Platform {

// Has the C library hand large blocks straight back to the system. Left alone it learns to keep them, and the buffers
// that come and go with each scene then add tens of megabytes for good.
void KeepHeapSmall();

}  // namespace Platform
