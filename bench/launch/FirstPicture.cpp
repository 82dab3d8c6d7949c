/// Preloaded into a program, it prints one line when that program has first shown a frame that is not black.
#include <cstdio>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

namespace {

bool isLit(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    GLubyte pixel[4] = {};
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] + pixel[1] + pixel[2] > 0;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool isReported = false;
    const bool isFirst = !isReported && isLit(window);
    swap(window);
    if (!isFirst) return;
    isReported = true;
    std::puts("shown");
    std::fflush(stdout);
}
