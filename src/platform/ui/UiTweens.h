#pragma once
// Tweens of things on a canvas. Each belongs to its first argument, but those of a rectangle belong to its object, like
// every other tween of a pose.

#include "platform/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class UiRect;

namespace tween {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween SliderValue(Slider& slider, float to, float seconds);

Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds);
Tween AnchoredMoveY(UiRect& rect, float to, float seconds);
/// Hops to `to` in one arc that is `height` high.
Tween AnchoredJump(UiRect& rect, Vec2 to, float height, float seconds);

} // namespace tween
} // namespace platform
