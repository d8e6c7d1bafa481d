#pragma once

#include <memory>
#include <string>

namespace platform {

/// The store's leave to show its review sheet once.
struct ReviewTicket {
    std::string id;
};

/// A store's in-app review.
class ReviewService {
public:
    struct Answer {
        bool isDone = false;
        std::string error; ///< The name of the error code; empty for success.
        ReviewTicket ticket;
    };

    virtual ~ReviewService() = default;

    virtual std::shared_ptr<const Answer> RequestFlow() = 0;
    virtual std::shared_ptr<const Answer> LaunchFlow(const ReviewTicket& ticket) = 0;
};

/// Where the game did not come from a store.
class NoReviewService final : public ReviewService {
public:
    std::shared_ptr<const Answer> RequestFlow() override {
        return std::make_shared<Answer>(Answer{.isDone = true, .error = "NoStore"});
    }
    std::shared_ptr<const Answer> LaunchFlow(const ReviewTicket&) override { return RequestFlow(); }
};

} // namespace platform
