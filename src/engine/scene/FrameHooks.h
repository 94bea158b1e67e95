#pragma once

#include <vector>

namespace engine {

class Component;

/// What the scene's per-frame walks visit: the components waiting for Start, and the live ones
/// that may have an Update or a LateUpdate, kept in creation order. Idle pooled objects and
/// components without those hooks cost the walks nothing, however many the scene holds.
/// A component is taken to have a hook until the base one runs for it once.
class FrameHooks {
public:
    /// A component that just became live.
    void Live(Component& component);
    /// Start of the queued components still live and not started, in creation order.
    void RunStarts();
    /// Update of the early components, then of the rest.
    void RunUpdates();
    /// LateUpdate, then drops what went idle or turned out to have neither hook.
    void RunLateUpdates();
    /// Drops destroyed components before their memory goes.
    void ForgetDestroyed();
    void Clear();

private:
    void MergeJoined();
    /// Merges mJoined[from, to) (sorted) into `list`.
    void MergeInto(std::vector<Component*>& list, std::size_t from, std::size_t to);

    std::vector<Component*> mStarting;
    std::vector<Component*> mStartBatch;
    std::vector<Component*> mTickingEarly;  // creation order, the early ones
    std::vector<Component*> mTicking;       // creation order, the rest
    std::vector<Component*> mJoined;        // live since the last merge, not yet in mTicking
    std::vector<Component*> mMerged;        // scratch for the merge
};

}  // namespace engine
