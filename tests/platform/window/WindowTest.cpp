/*
 * Checks how the screen is fitted into a window of another shape, how a size given as text is
 * read, and what happens when no display can be opened. The first two are plain calculations and
 * need no window.
 */
#include "platform/core/Failure.h"
#include "platform/window/ScreenFit.h"
#include "platform/window/Window.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

TEST(Window, AnotherShapeGetsBarsAndKeepsThePointerTrue) {
    const struct {
        PixelSize window, size, corner;
        Vec2 share, screen;
    } cases[] = {{{540, 960}, {540, 960}, {0, 0}, {0, 0}, {0, 1920}},
                 {{1540, 960}, {540, 960}, {500, 0}, {500.0f / 1540, 1}, {0, 0}},
                 {{270, 1000}, {270, 480}, {0, 260}, {1, 0.26f}, {1080, 1920}}};
    for (const auto& [window, size, corner, share, screen] : cases) {
        const ScreenFit fit(window);
        EXPECT_EQ(fit.size, size);
        EXPECT_EQ(fit.corner, corner);
        EXPECT_THAT(fit.ToScreen(share), IsWithin(0.01f, screen));
    }
}

TEST(Window, ASizeIsWidthByHeight) {
    EXPECT_EQ(ParseWindowSize("540x960"), PixelSize(540, 960));
    // "5x9" is well formed but too small, and the last one does not fit an int.
    for (const char* text : {"", "540", "540x", "x960", "540x960x2", "-540x960", "5x9", "540x99999999999"}) {
        EXPECT_THROW(ParseWindowSize(text), Failure) << text;
    }
}

// Runs in the child process of the death test, so neither the cleared variables nor the exit touch
// the other tests. If the window did open, the function would return and the test would fail.
void OpenWithoutDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    try {
        Window window({});
    } catch (const Failure& failure) {
        // The death test matches its pattern against stderr, so the message has to be written
        // before the exit.
        Warn(failure.what());
        _exit(1);
    }
}

TEST(WindowDeathTest, WithoutADisplayItSaysSo) {
    EXPECT_EXIT(OpenWithoutDisplay(), ExitedWithCode(1), "there is no display");
}

} // namespace
} // namespace platform
