#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace Platform {

void KeepHeapSmall() {
    constexpr int LARGE_BLOCK = 3 << 19;  // 1.5 MB: above anything that a frame makes and drops
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK);
}

}  // namespace Platform
