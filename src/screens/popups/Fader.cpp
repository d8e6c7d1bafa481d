/*
 * Moves the overlay's alpha toward one of its limits every frame; the other methods only choose
 * the direction or the starting value.
 */
#include "screens/popups/Fader.h"

#include "platform/ui/Image.h"

namespace TavroZumbit {

void Fader::OnCreate() {
    fader = Object().Get<Image>();
}

void Fader::OnFrame() {
    const float change = GameClock().delta / fadeTime;
    // With a delta of 0.02 the step is 0.04, so going from 0 to 0.8 takes 20 frames, or 0.4 s.
    currentAlpha = Clamp(currentAlpha + (fadeIn ? change : -change), minValue, maxValue);
    fader->takesHits = currentAlpha > 0;
    fader->SetAlpha(currentAlpha);
}

void Fader::FadeIn() {
    fadeIn = true;
    Object().SetActive(true);
}

void Fader::FadeAfterLoadingScene() {
    fadeIn = false;
    // The next frame's clamp cuts this to maxValue, so the fade starts from the darkest level.
    currentAlpha = 1;
}

} // namespace TavroZumbit
