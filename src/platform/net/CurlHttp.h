#pragma once

#include <functional>
#include <vector>

#include "platform/net/Http.h"

namespace platform {

/// Real requests over http and https, with certificates verified.
class CurlHttp final : public Http {
public:
    /// A longer answer is a network error.
    static constexpr size_t kLargestBody = 256 * 1024;

    /// While `mayLeaveMachine` says no, a request for any host but this machine fails at once, without a name look-up.
    explicit CurlHttp(std::function<bool()> mayLeaveMachine);
    ~CurlHttp() override;

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) override;
    void WaitUntilIdle() override;

private:
    class Session;
    class Transfer;

    void Advance();
    void Deliver();

    std::function<bool()> mayLeaveMachine;
    std::unique_ptr<Session> session; ///< Made by the first request that goes out.
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace platform
