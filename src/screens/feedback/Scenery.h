#pragma once
// The moving parts of a screen's background.

#include "foundation/Game.h"

namespace platform {
class Animator;
class SpriteRenderer;
} // namespace platform

namespace TavroZumbit {

/// A cloud that drifts to and fro between two world x positions.
class CloudAnimation final : public Component {
public:
    float speed = 2; ///< Units a second.
    float leftThreshold = -5;
    float rightThreshold = 5;
    bool moveRight = true;

private:
    void OnFrame() override;
};

/// Keeps a sprite at the back of the main camera's view, covering all of it without distortion.
class BackgroundBehavior final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnFrame() override;
};

/// Takes the animation events that need no answer.
class AnimationEventTriggerer final : public Component {
public:
    Ref<Animator> animator;

    void SetParemeterIdle() {}
};

} // namespace TavroZumbit
