/*
 * Builds tweens out of a target, a way to read the present value, a way to write it, and an end
 * value. Plain fields share Member, while values with side effects go through their own accessors.
 * The closures hold references, so what they refer to must still exist whenever they run.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace platform::tween {
namespace {

// `member` is captured by reference and should be a part of `target`, so that both have the same
// lifetime.
template <class T>
Tween Member(const Tracked& target, T& member, T to, float seconds) {
    return Value(
        target, [&member] { return member; }, [&member](T value) { member = value; }, to, seconds);
}

} // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Member(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Member(group, group.alpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return Member(graphic, graphic.color, to, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Member(image, image.fillAmount, amount, seconds);
}

// Writes through SetValue rather than to a field, so each step is limited to the range and moves
// the bar.
Tween SliderValue(Slider& slider, float to, float seconds) {
    return Value(
        slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to, seconds);
}

Tween AnchoredMove(UiRect& rect, Vec2 to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return Value(rect.Object(), get, set, to, seconds);
}

Tween AnchoredMoveY(UiRect& rect, float to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition().y; };
    // SetAnchoredY reads x afresh at each step, so sideways moves made meanwhile are kept.
    const auto set = [&rect](float y) { rect.SetAnchoredY(y); };
    return Value(rect.Object(), get, set, to, seconds);
}

Tween AnchoredJump(UiRect& rect, Vec2 to, float height, float seconds) {
    const auto begin = [&rect, to, height]() -> Apply {
        // `from` is read when `begin` is called, not when the tween is built, so moves made in
        // between count towards the start.
        return [&rect, to, height, from = rect.AnchoredPosition()](float share) {
            rect.SetAnchoredPosition(Lerp(from, to, share) + Vec2(0, JumpArc(height, share)));
        };
    };
    // With an even share, the straight way to `to` is covered at constant speed, and JumpArc alone
    // shapes the hop.
    return Custom(rect.Object(), seconds, begin).Ease(Ease::Linear);
}

} // namespace platform::tween
