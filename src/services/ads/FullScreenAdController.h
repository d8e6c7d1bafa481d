#pragma once

#include "foundation/Game.h"
#include "platform/ads/AdService.h"

namespace TavroZumbit {

/// Holds at most one loaded ad of a format, and hands the end of each showing back to the RewardManager.
class FullScreenAdController : public Component {
public:
    std::string _adUnitId;
    Action AfterAdAction; ///< Runs in the frame after the ad has closed.

    /// Does nothing while the device is offline or a ready ad is held.
    void LoadAd();
    void DestroyAd();
    void RegisterEventHandlers(FullScreenAd& ad);

protected:
    /// How the log speaks of the format.
    struct Wording {
        std::string Name; ///< At the start of a line.
        std::string name;
        std::string emptyLoad; ///< The line for a load that brings neither an ad nor an error.
    };

    FullScreenAdController(AdFormat format, Wording wording) : format(format), wording(std::move(wording)) {}

    bool IsReady();
    void ShowHeldAd(Action onReward = {});

private:
    virtual std::shared_ptr<FullScreenAd>& HeldAd() = 0;
    /// The follow-ups of a showing. Exactly one of them runs, in the frame after its end.
    virtual void AfterClose() { Run(AfterAdAction); }
    virtual void AfterFailureToOpen() { Run(AfterAdAction); }

    void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error);
    void EndShowing(Action followUp);

    AdFormat format;
    Wording wording;
    bool isShowing = false;
};

} // namespace TavroZumbit
