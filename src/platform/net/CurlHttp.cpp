/*
 * Runs web requests on one curl multi handle without blocking the frame. Send starts a transfer or
 * marks it as failed, and in each Services phase Advance lets curl work and records what has
 * finished, after which Deliver copies the outcomes into the callers' responses. A transfer holds
 * its response weakly, so a caller who lets go of it cancels the request. Nothing is written to a
 * response before Deliver, not even an immediate failure.
 */
#include "platform/net/CurlHttp.h"

#include <algorithm>

#include <curl/curl.h>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 100;

bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // A url that cannot be parsed counts as being elsewhere.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

size_t AppendToBody(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as an answer that is too long.
    if (body.size() + count > CurlHttp::kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

class CurlHttp::Session {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* multi;
};

// One request and its outcome. Curl keeps a pointer to the body, so a transfer must not move in
// memory; the list therefore holds it by pointer, and copying is barred.
class CurlHttp::Transfer {
public:
    explicit Transfer(std::weak_ptr<HttpResponse> response) : response(std::move(response)) {}
    ~Transfer() {
        // A request that was refused has no handle.
        if (!easy) return;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Start(const Session& session, const HttpRequest& request, bool followsRedirects) {
        multi = session.multi;
        easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOBODY, long{request.method == HttpRequest::Method::Head});
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Without leave to go out redirects are not followed, as one from this machine could lead
        // to another host.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{followsRedirects});
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // What was asked for over a verified connection is not taken from an open one.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        // An empty proxy also overrides one set in the environment, which would take the request
        // off this machine.
        if (IsOnThisMachine(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Keeps curl from using signals for time-outs, which would disturb other threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &outcome.body);
        curl_multi_add_handle(multi, easy);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        outcome.status = int(status);
        outcome.isDone = true;
        if (result == CURLE_OK) return;
        // GiveUp replaces the whole outcome, so a failed request shows neither its status nor a
        // partial body.
        GiveUp(result == CURLE_WRITE_ERROR ? "the answer is too long" : curl_easy_strerror(result));
    }

    void GiveUp(std::string reason) { outcome = {.isDone = true, .networkError = std::move(reason)}; }
    bool IsInFlight() const { return !outcome.isDone && !response.expired(); }

    std::weak_ptr<HttpResponse> response;
    HttpResponse outcome;
    CURL* easy = nullptr;

private:
    CURLM* multi = nullptr;
};

CurlHttp::CurlHttp(std::function<bool()> mayLeaveMachine) : mayLeaveMachine(std::move(mayLeaveMachine)) {
    Engine::Current().On(Phase::Services, [this] {
        if (transfers.empty()) return;
        Advance();
        Deliver();
    });
}

// Members are destroyed in reverse order, so the transfers leave the multi handle before the
// session cleans it up.
CurlHttp::~CurlHttp() = default;

std::shared_ptr<const HttpResponse> CurlHttp::Send(const HttpRequest& request) {
    auto response = std::make_shared<HttpResponse>();
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>(response));
    // Asked anew for each request, so a change of permission affects the next one but not those
    // under way.
    const bool mayLeave = mayLeaveMachine();
    if (mayLeave || IsOnThisMachine(request.url)) {
        if (!session) session = std::make_unique<Session>();
        transfer.Start(*session, request, mayLeave);
    } else {
        transfer.GiveUp("no network");
    }
    return response;
}

void CurlHttp::WaitUntilIdle() {
    // A transfer in flight has been started, so the session exists here. Abandoned ones do not
    // count. The responses themselves are filled in by the next Services phase.
    while (std::ranges::any_of(transfers, &Transfer::IsInFlight)) {
        curl_multi_poll(session->multi, nullptr, 0, kLongestPollMilliseconds, nullptr);
        Advance();
    }
}

void CurlHttp::Advance() {
    if (!session) return;
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->easy == message->easy_handle) transfer->Finish(message->data.result);
        }
    }
}

void CurlHttp::Deliver() {
    // Erasing a transfer takes its handle off the multi handle, which is also what cancels an
    // abandoned one.
    std::erase_if(transfers, [](const auto& transfer) {
        if (transfer->IsInFlight()) return false;
        if (const auto response = transfer->response.lock()) *response = std::move(transfer->outcome);
        return true;
    });
}

} // namespace platform
