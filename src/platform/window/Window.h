#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Display.h"

namespace platform {

class Engine;

struct WindowOptions {
    std::string title;
    std::optional<PixelSize> size; ///< By default what fits the desktop, or 540x960 offscreen.
    bool fullscreen = false;
    bool offscreen = false; ///< For tools and tests: it needs no display, shows nothing and has no input.
};

/// Reads "540x960"; a Failure for anything else.
PixelSize ParseWindowSize(std::string_view text);

/// The game's window with its OpenGL ES 3 context. Make it before the engine, whose GL objects must go first.
///
///     Window window({.offscreen = true});
///     Engine engine;
///     window.Attach(engine).Capture().SavePng("shot.png");
class Window {
public:
    /// Without a display or without OpenGL ES 3, a Failure says which is missing.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Gives the run its Display. An offscreen one starts with `drawsEveryFrame` off.
    Display& Attach(Engine& engine);

    /// Attaches, then runs frames at the engine's target rate until the player closes the window.
    void Run(Engine& engine);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace platform
