#include "platform/window/Window.h"

#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include "platform/scene/Engine.h"
#include "platform/window/WindowEvents.h"

namespace platform {
namespace {

const PixelSize kOffscreenSize{540, 960};
const PixelSize kSmallestSize{90, 160};
constexpr int kLongestSide = 8192;
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;

/// Without a graphics driver, Xlib's own error handler would end the process before we could say what is missing.
/// SDL notices the failure anyway. The library stays loaded, since it holds the handler.
void SurviveXErrors() {
    using Handler = int (*)(void* display, void* error);
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (void* setHandler = xlib ? SDL_LoadFunction(xlib, "XSetErrorHandler") : nullptr) {
        reinterpret_cast<Handler (*)(Handler)>(setHandler)([](void*, void*) { return 0; });
    }
}

/// Keeps SDL's video part running.
struct Video {
    explicit Video(bool offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A signal asks a real window to close; a tool reads no events, and so must simply end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (!offscreen) SurviveXErrors();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutDisplay(SDL_GetError());

        // Left to itself, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            FailWithoutDisplay("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    [[noreturn]] static void FailWithoutDisplay(std::string_view reason) {
        Fail(fmt::format("there is no display to open a window on ({}); start the game from a desktop", reason));
    }
};

[[noreturn]] void FailWithoutGl() {
    Fail(
        fmt::format("OpenGL ES 3 is not available ({}); install a graphics driver, or Mesa's libegl-mesa0, libgles2 "
                    "and libgl1-mesa-dri",
                    SDL_GetError()));
}

PixelSize DesktopFittingSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kOffscreenSize;
    return ScreenFit(glm::min(Vec2(desktop.w, desktop.h) * kDesktopShare, kReferenceScreen)).size;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The window only ever gets the finished picture.

    const PixelSize size = options.size.value_or(options.offscreen ? kOffscreenSize : DesktopFittingSize());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) FailWithoutGl();
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

/// The software driver takes and frees megabytes in every frame. Left alone, the allocator hands them back to the
/// system each time, and faulting them in again doubles the time of a crowded frame.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
}

/// Spaces frames evenly by sleeping. A late frame is not made up for by hurrying the next ones.
class Pacer {
public:
    /// Waits for the next frame's turn, and returns the seconds since the last one's.
    float Wait(int framesPerSecond) {
        due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1),
                       Clock::now());
        std::this_thread::sleep_until(due);
        return std::chrono::duration<float>(due - std::exchange(lastTurn, due)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    Clock::time_point lastTurn = due;
};

} // namespace

PixelSize ParseWindowSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        const bool whole = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
        return whole && value <= kLongestSide ? value : 0;
    };
    const size_t cross = text.find('x');
    const PixelSize size{side(text.substr(0, cross)), cross == text.npos ? 0 : side(text.substr(cross + 1))};
    if (size.x < kSmallestSize.x || size.y < kSmallestSize.y) {
        Fail(fmt::format("\"{}\" is not a window size: give WIDTHxHEIGHT, from {}x{} to {}x{}", text, kSmallestSize.x,
                         kSmallestSize.y, kLongestSide, kLongestSide));
    }
    return size;
}

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : offscreen(options.offscreen),
          video(offscreen),
          window(OpenWindow(options), SDL_DestroyWindow),
          context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
        if (!context) FailWithoutGl();
        SDL_GL_SetSwapInterval(1);
        KeepFreedMemory();
    }

    ScreenFit Fit() const {
        PixelSize pixels;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        return ScreenFit(pixels);
    }

    /// Handles what has happened; while the window is minimised, it also waits for what will.
    void PumpEvents() {
        SDL_Event event;
        while (!events.IsClosed() && (events.IsMinimised() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            glm::ivec2 points;
            SDL_GetWindowSize(window.get(), &points.x, &points.y);
            events.Handle(event, Fit(), points);
        }
    }

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    WindowEvents events;
};

Window::Window(const WindowOptions& options) : native(std::make_unique<Native>(options)) {}

Window::~Window() = default;

Display& Window::Attach(Engine& engine) {
    if (Display* attached = engine.Find<Display>()) return *attached;
    Display& display = engine.Provide(std::make_shared<Display>(native->Fit().size));
    display.drawsEveryFrame = !native->offscreen;
    if (native->offscreen) return display;

    engine.On(Phase::Present, [this, &display] {
        display.CopyToWindow(native->Fit().corner);
        SDL_GL_SwapWindow(native->window.get());
    });
    return display;
}

void Window::Run(Engine& engine) {
    Display& display = Attach(engine);
    Use<Input>();
    Pacer pacer;
    for (;;) {
        const float seconds = pacer.Wait(engine.targetFrameRate);
        native->PumpEvents();
        if (native->events.IsClosed()) break;
        display.Resize(native->Fit().size);
        engine.Step(seconds);
    }
    engine.NotifyQuit();
}

} // namespace platform
