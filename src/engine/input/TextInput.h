#pragma once

#include <functional>

namespace engine {

/// The system's text entry (on the desktop SDL's text input events, the IME included). A text
/// field asks for it while it is being edited.
class TextInput {
public:
    static void Start();
    static void Stop();
    static bool Active();
    /// Tests watch the requests instead of SDL (called with true on Start, false on Stop).
    static void SetObserver(std::function<void(bool)> observer);
};

}  // namespace engine
