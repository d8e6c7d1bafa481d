#pragma once

#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Head };

    Method method = Method::Get;
    std::string url;
    float timeoutSeconds = 5; ///< By the wall clock, for the whole exchange.
};

struct HttpResponse {
    static constexpr int kFirstErrorStatus = 400;

    bool isDone = false;
    std::string networkError; ///< Why there is no whole answer, a time-out included; empty when there is one.
    int status = 0;
    std::string body;

    bool Succeeded() const { return isDone && networkError.empty() && status < kFirstErrorStatus; }
};

/// Web requests that never hold up a frame. The run is handed one.
class Http {
public:
    virtual ~Http() = default;

    /// The response fills in at the start of a later frame. Letting go of it before then cancels the request.
    virtual std::shared_ptr<const HttpResponse> Send(const HttpRequest& request) = 0;
    /// Blocks while a request is in flight. For a driver whose frames run faster than the wall clock.
    virtual void WaitUntilIdle() = 0;
};

} // namespace platform
