#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

/// Limits of every web request started after they are set.
struct WebRequestSettings {
    /// Seconds to establish the connection (TCP and TLS).
    double connectTimeoutSeconds = 5.0;
    /// Seconds for the whole request, connection included; a server that accepts and never
    /// answers ends here.
    double totalTimeoutSeconds = 10.0;
    /// A longer body ends the request with an error instead of filling memory.
    std::size_t maxBodyBytes = 1u << 20;
};

/// The outcome of one request: `error` is empty on success and otherwise says what happened
/// (time-out, refused, HTTP status, too large, ...). `status` is the HTTP status (0 for file://).
struct WebResponse {
    long status = 0;
    std::string body;
    std::string error;
    bool ok() const { return error.empty(); }
};

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestState;

/// A GET over libcurl (http, https with certificate verification, file). It runs on the engine's
/// network thread; the result lands on the main thread through the main-thread dispatcher, so a
/// routine can `co_await` the request and read the response:
///     WebResponse r = co_await WebRequest::Get(url);
class WebRequest {
public:
    static WebRequest Get(std::string url, WebHeaders headers = {});
    /// Limits for requests started from now on (tests shorten them).
    static WebRequestSettings& Settings();
    /// Aborts every request and stops the network thread; pending results are never delivered.
    /// The engine calls it when it goes; a later Get starts the thread again.
    static void Shutdown();
    /// Requests started and not yet delivered.
    static std::size_t InFlight();

    bool IsDone() const;
    /// The response once IsDone(); empty before.
    const WebResponse& Response() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle h) const;
    WebResponse await_resume() const { return Response(); }

private:
    explicit WebRequest(std::shared_ptr<WebRequestState> state) : mState(std::move(state)) {}
    std::shared_ptr<WebRequestState> mState;
};

}  // namespace engine
