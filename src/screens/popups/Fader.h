#pragma once

#include "foundation/Game.h"

namespace platform {
class Image;
} // namespace platform

namespace TavroZumbit {

/// The dark overlay behind the stacked popups. It blocks taps for as long as it can be seen.
class Fader final : public Component {
public:
    Ref<Image> fader;
    bool fadeIn = false;
    const float fadeTime = 0.5f; ///< Seconds in which the alpha would go from 0 to 1.
    float currentAlpha = 0;
    float minValue = 0;
    float maxValue = 0.8f;

    void FadeIn();
    void FadeOut() { fadeIn = false; }
    bool IsFaded() const { return currentAlpha >= maxValue; }
    void FadeAfterLoadingScene();

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace TavroZumbit
