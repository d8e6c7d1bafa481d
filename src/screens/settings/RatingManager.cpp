/*
 * Asks the player for a rating in two separate ways. The popup leads to RequestReviews, which
 * marks the rating as done and opens the store page, and IsRatingAvailable stays quiet once that
 * mark is set. The review routine instead requests a ticket from the review service and launches
 * the sheet with it, and it neither reads nor sets the mark.
 */
#include "screens/settings/RatingManager.h"

#include "foundation/StaticData.h"
#include "foundation/objects/Singleton.h"
#include "foundation/utility/LogData.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "screens/feedback/AnimationController.h"
#include "screens/input/QueueManager.h"
#include "services/connectivity/InternetConnectivity.h"

namespace TavroZumbit {

void RatingManager::OnCreate() {
    ClaimInstance(Instance, *this, Duplicate::RemovesItself);
}

void RatingManager::OpenRatePopUp() {
    IsRatingPopUpOpen = true;
    AnimationController::Instance->PopUpOpenAnimationCall(RatingPopUp_Canvas, RatingPopUp_BgImage, RatingPopUp_AlphaBG,
                                                          {}, {}, 0.01f);
}

void RatingManager::CloseRatePopUp() {
    IsRatingPopUpOpen = false;
    RatingPopUp_Canvas->SetEnabled(false);
    // Takes a screen off the queue on each call, so this should run only while the popup is open.
    QueueManager::instance->PopScreeen();
}

void RatingManager::RateUsBtnClick() {
    CallLater(0.3f, [this] { RequestReviews(); });
}

void RatingManager::RequestReviews() {
    LogData::Log("*****Rate Now Button Click");
    // Set by the press alone, whatever the player then does on the store page.
    StaticData::IsRatingDone = true;
    // The dashboard's own button gets here without the popup, and then there is no screen to take
    // off the queue.
    if (IsRatingPopUpOpen) CloseRatePopUp();
    Use<Device>().OpenLink(StaticData::URL_Playstore());
}

void RatingManager::IsRatingAvailable() {
    if (!StaticData::IsRatingDone) OpenRatePopUp();
}

Routine RatingManager::review() {
    reviewService = &Use<ReviewService>();
    LogData::Log("requesting reviews");
    const auto request = reviewService->RequestFlow();
    while (!request->isDone) co_await NextFrame{};

    // An empty error text means success, for the request as well as for the launch.
    if (request->error.empty()) {
        reviewTicket = request->ticket;
        LogData::Log("requesting launching");
        const auto launch = reviewService->LaunchFlow(*reviewTicket);
        while (!launch->isDone) co_await NextFrame{};
        // The ticket is dropped whether or not the launch worked, so each review starts with a new
        // request.
        reviewTicket.reset();
        if (launch->error.empty()) co_return;
    } else {
        LogData::Log("RequestReviewFlow error :: " + request->error);
    }
    // Reached when either the request or the launch failed. The store page is opened whatever the
    // connection check finds.
    InternetConnectivity::Instance->CheckInternet();
    Use<Device>().OpenLink(StaticData::URL_Playstore());
}

} // namespace TavroZumbit
