#pragma once

#include <optional>

#include "foundation/Game.h"
#include "platform/device/ReviewService.h"

namespace platform {
class Button;
class Canvas;
class Image;
} // namespace platform

namespace TavroZumbit {

/// The rate-us popup, which sends the player to the game's store page.
class RatingManager final : public Component {
public:
    static inline Ref<RatingManager> Instance;

    Ref<Canvas> RatingPopUp_Canvas;
    Ref<Image> RatingPopUp_AlphaBG;
    Ref<Image> RatingPopUp_BgImage;
    Ref<Button> RatingPopUp_RateNowBtn;
    bool IsRatingPopUpOpen = false;
    bool isShowInAppRating = false;

    void OpenRatePopUp();
    void CloseRatePopUp();
    void RateUsBtnClick();
    /// Remembers that the player has rated, and opens the store page.
    void RequestReviews();
    /// Opens the popup for a player who has not rated yet.
    void IsRatingAvailable();
    void CheckRatingData() { IsRatingAvailable(); }

    /// The store's own review sheet, with the store page to fall back on.
    Routine review();

private:
    void OnCreate() override;

    ReviewService* reviewService = nullptr;
    std::optional<ReviewTicket> reviewTicket;
};

} // namespace TavroZumbit
