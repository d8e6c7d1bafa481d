/*
 * Sorts SDL events into three outlets: keys, text and pointer positions go to the run's Input, a
 * change in the minimised state goes to the current engine as a pause notification, and a quit
 * request is recorded for the caller to poll. Mouse and touch both end as pointer events in screen
 * coordinates, but touches first pass a filter that follows one finger at a time. That filter
 * keeps its state between calls, so one object must see the events in their order.
 */
#include "platform/window/WindowEvents.h"

#include <utility>

#include <SDL.h>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

using Kind = PointerEvent::Kind;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Debug;
        case SDLK_BACKSPACE: return Key::Erase;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Auto-repeat is dropped except for Erase, so a held backspace keeps deleting while a held
    // Escape counts once.
    if (key && (!event.repeat || key == Key::Erase)) Use<Input>().FeedKey(*key, event.type == SDL_KEYDOWN);
}

} // namespace

void WindowEvents::Handle(const SDL_Event& event, const ScreenFit& fit, Vec2 pointsAcross) {
    const auto mouse = [&](Kind kind, int x, int y) {
        // The half aims at the middle of the unit before the division makes a fraction of the
        // window: 269 of 540 gives 269.5 / 540, about 0.499.
        Use<Input>().Feed({kind, fit.ToScreen((Vec2(x, y) + 0.5f) / pointsAcross)});
    };
    const auto touch = [&](Kind kind) {
        // SDL gives finger positions as fractions of the window already, so nothing is divided
        // here.
        HandleFinger({kind, fit.ToScreen({event.tfinger.x, event.tfinger.y})}, event.tfinger.fingerId);
    };
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Use<Input>().FeedText(event.text.text); break;
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN: touch(Kind::Down); break;
        case SDL_FINGERMOTION: touch(Kind::Move); break;
        case SDL_FINGERUP: touch(Kind::Up); break;
        default: break;
    }
}

void WindowEvents::HandleWindowChange(uint8_t change) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) SetMinimised(false);
}

void WindowEvents::HandleFinger(PointerEvent event, int64_t id) {
    Input& input = Use<Input>();
    // With multiTouch on, a new finger takes over, and the old one is first released where it was
    // last seen, so Input gets an Up before the next Down. With it off, the second finger falls
    // through to the id check and is dropped.
    if (event.kind == Kind::Down && (!finger || input.multiTouch)) {
        if (finger) input.Feed({Kind::Up, fingerPosition});
        finger = id;
    }
    // Also swallows later moves and the lift of a finger that was replaced, whose Up has been sent
    // already.
    if (finger != id) return;
    input.Feed(event);
    fingerPosition = event.position;
    if (event.kind == Kind::Up) finger.reset();
}

void WindowEvents::SetMinimised(bool value) {
    // Notifies on a change alone: maximising a window that was not minimised tells the engine
    // nothing.
    if (std::exchange(minimised, value) != value) Engine::Current().NotifyPause(value);
}

} // namespace platform
