/*
 * Starts requests and reads their results through a state shared with the network client, whose
 * `done` flag decides what Response returns.
 */
#include "engine/io/WebRequest.h"

#include "engine/io/WebRequestState.h"

namespace engine {

WebRequestSettings& WebRequest::Settings() {
    static WebRequestSettings settings;
    return settings;
}

WebRequest WebRequest::Get(std::string url, WebHeaders headers) {
    auto state = std::make_shared<WebRequestState>();
    state->url = std::move(url);
    state->headers = std::move(headers);
    state->settings = Settings();
    // Without a scheme curl would guess one and look the text up as a host name.
    if (state->url.find("://") == std::string::npos) {
        // Finished without being submitted, so co_await on it does not suspend and InFlight never
        // counts it.
        state->response.error = "not an absolute URL: \"" + state->url + "\"";
        state->done = true;
        return WebRequest(std::move(state));
    }
    WebClient::Submit(state);
    return WebRequest(std::move(state));
}

void WebRequest::Shutdown() {
    WebClient::Shutdown();
}

std::size_t WebRequest::InFlight() {
    return WebClient::InFlight();
}

bool WebRequest::IsDone() const {
    return mState && mState->done;
}

const WebResponse& WebRequest::Response() const {
    static const WebResponse none;
    return IsDone() ? mState->response : none;
}

void WebRequest::await_suspend(Routine::Handle h) const {
    // The predicate holds its own reference to the state, so it does not depend on this WebRequest
    // staying alive.
    WaitUntil{[state = mState] { return state->done; }}.await_suspend(h);
}

}  // namespace engine
