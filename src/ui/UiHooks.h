#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace Kiln {

/// The button handlers a window attaches when it opens and removes when it closes. Absent
/// buttons (a template without them) are skipped, so callers need not test each one.
class UiHooks {
public:
    UiHooks() = default;
    UiHooks(const UiHooks&) = delete;
    UiHooks& operator=(const UiHooks&) = delete;
    /// Drops the links without touching the buttons: when a window object is destroyed its
    /// buttons (children) may already be gone, and their signals die with them.
    ~UiHooks() = default;

    void OnClick(engine::Button* button, std::function<void()> handler) {
        if (!button) return;
        mLinks.push_back({&button->onClick, button->onClick.Connect(std::move(handler))});
    }
    /// Removes every handler added since the last Clear.
    void Clear() {
        for (const Link& link : mLinks)
            link.signal->Disconnect(link.token);
        mLinks.clear();
    }
    bool empty() const { return mLinks.empty(); }

private:
    struct Link {
        engine::Signal<>* signal;
        engine::Signal<>::Token token;
    };
    std::vector<Link> mLinks;
};

}  // namespace Kiln
