#include "desktop/Window.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <dlfcn.h>

// Only its types: the functions are looked up where they are needed.
#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include "desktop/Posix.h"
#include "engine/core/Error.h"

namespace desktop {
namespace {

constexpr int kMinimumWidth = 240;
constexpr int kMinimumHeight = 160;

[[noreturn]] void throwSdlError(std::string_view what) {
    throw engine::Error(fmt::format("{}: {}", what, SDL_GetError()));
}

void setHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Bunwick");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A finger and the mouse are separate touches, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

/// Left to choose, SDL falls back on a driver that shows nothing.
bool fellBackToNoDisplay() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (!asked || !*asked) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

SDL_Window* createWindow(engine::Size size, bool fullscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    SDL_Rect frame{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) {
        // The game's geometry is fixed before the window shows, so it must have its final size from the start.
        SDL_GetDisplayBounds(0, &frame);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bunwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frame.w, frame.h, flags);
    if (window) SDL_SetWindowMinimumSize(window, std::min(frame.w, kMinimumWidth), std::min(frame.h, kMinimumHeight));
    return window;
}

/// On X11 too, the context comes from EGL, which can keep the window's pixels when a frame is presented; GLX is left
/// to where EGL opens neither the window nor its context.
std::pair<SDL_Window*, SDL_GLContext> openWithContext(engine::Size size, bool fullscreen) {
    for (const char* forcesEgl : {"1", "0"}) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forcesEgl);
        SDL_Window* window = createWindow(size, fullscreen);
        if (!window) continue;
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) return {window, context};
        SDL_DestroyWindow(window);
        SDL_GL_UnloadLibrary();
    }
    throwSdlError("cannot open a window with OpenGL ES 2");
}

/// Asks that presenting leave the window's buffer as it was drawn, and tells whether it will. Only EGL can; the
/// program needs no EGL to start, so its functions are taken from where SDL loaded it, if it did.
bool askToKeepPixels() {
    const std::unique_ptr<void, int (*)(void*)> egl(dlopen("libEGL.so.1", RTLD_NOW | RTLD_NOLOAD), dlclose);
    if (!egl) return false;
    const auto find = [&egl]<class Function>(const char* name) {
        return reinterpret_cast<Function>(dlsym(egl.get(), name));
    };
    const auto currentDisplay = find.operator()<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
    const auto currentSurface = find.operator()<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
    const auto setAttribute = find.operator()<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
    const auto query = find.operator()<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
    if (!currentDisplay || !currentSurface || !setAttribute || !query) return false;
    const EGLDisplay display = currentDisplay();
    const EGLSurface surface = currentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    return query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE && behaviour == EGL_BUFFER_PRESERVED;
}

/// By default the X library ends the process at once when the connection to the server is lost, so the game would
/// skip the saves of its exit. Since version 1.7 it carries on when both handlers of that return, every later call on
/// the connection doing nothing; this sets them, where the window is on X. The functions are looked up where SDL
/// loaded the library, as for EGL. The first handler is the process's: it is left in place, for whatever other window
/// may lose its display later in the process.
void carryOnWhenTheDisplayIsLost(SDL_Window* window, std::atomic<bool>& isLost) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const std::unique_ptr<void, int (*)(void*)> x11(dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD), dlclose);
    if (!x11) return;
    using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
    using SetExitHandler = void (*)(Display*, XIOErrorExitHandler, void*);
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(x11.get(), "XSetIOErrorHandler"));
    const auto setExitHandler = reinterpret_cast<SetExitHandler>(dlsym(x11.get(), "XSetIOErrorExitHandler"));
    // Without the second, returning from the first would end the process all the same.
    if (!setHandler || !setExitHandler) return;
    setHandler([](Display*) { return 0; });
    setExitHandler(
        info.info.x11.display, [](Display*, void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); },
        &isLost);
}

engine::Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {std::max(1.0, static_cast<double>(width)), std::max(1.0, static_cast<double>(height))};
}

}  // namespace

Window::Video::Video() {
    setHints();
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("no display");
    if (fellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw engine::Error("no display: neither DISPLAY nor WAYLAND_DISPLAY names one that answers");
    }
}

Window::Video::~Video() {
    if (!isLeftOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(engine::Size size, bool fullscreen)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    const auto [window, context] = openWithContext(size, fullscreen);
    window_.reset(window);
    context_.reset(context);
    // Where there is no vertical sync, the frame pacer alone keeps time.
    SDL_GL_SetSwapInterval(1);
    keepsPixels_ = askToKeepPixels();
    carryOnWhenTheDisplayIsLost(window_.get(), isLost_);
}

Window::~Window() {
    if (!isLost_) return;
    // The process is about to end, and the system takes back what they hold.
    static_cast<void>(context_.release());
    static_cast<void>(window_.release());
    video_.isLeftOpen = true;
}

void Window::show(const std::string& iconPath) {
    if (SDL_Surface* icon = IMG_Load(iconPath.c_str())) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowWindow(window_.get());
}

engine::Size Window::points() const {
    return measure(SDL_GetWindowSize, window_.get());
}

engine::Size Window::pixels() const {
    return measure(SDL_GL_GetDrawableSize, window_.get());
}

void Window::present() {
    if (!isLost_) SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
