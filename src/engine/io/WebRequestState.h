#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/io/WebRequest.h"

namespace engine {

/// One request as the network thread and the main thread share it. The network thread fills
/// `response` and posts the delivery; only the main thread reads `done`.
struct WebRequestState {
    std::string url;
    WebHeaders headers;
    WebRequestSettings settings;
    WebResponse response;
    bool done = false;
    /// Set by Shutdown: a delivery still queued on the dispatcher then does nothing.
    std::atomic<bool> cancelled{false};
};

/// The network thread behind WebRequest: one curl multi handle serving every request.
namespace WebClient {
void Submit(std::shared_ptr<WebRequestState> state);
void Shutdown();
std::size_t InFlight();
}  // namespace WebClient

}  // namespace engine
