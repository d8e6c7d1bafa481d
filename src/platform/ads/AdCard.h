#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

class Button;
class Text;

/// A house ad on screen. While it is up, game time stands still and the game sees no input. The card reads the pointer
/// and the back key itself, so that it can be closed whatever lock the game holds.
class AdCard final : public Component {
public:
    static constexpr float kRewardSeconds = 5;

    // Either button ends the ad.
    Ref<Button> closeButton;
    Ref<Button> doneButton;

    // Only on a rewarded card.
    Ref<Text> secondsLeft;
    Ref<SceneObject> whileCounting;
    Ref<SceneObject> onceEarned;

    /// Runs once the game has its time and input back.
    std::function<void(bool earnedReward)> onClosed;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool HasEarnedReward() const { return secondsLeft && shownSeconds >= kRewardSeconds; }
    void ShowCountdown();
    bool IsAskedToClose();
    void Close();

    float shownSeconds = 0;
    float gameTimeScale = 1;
    Ref<Button> pressed;
};

} // namespace platform
