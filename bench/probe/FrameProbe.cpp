// Preloaded into the real game, so that its frames are timed with no measuring code in it.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "presented at %f\n", now.count());
}
