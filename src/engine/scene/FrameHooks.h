#pragma once

#include <vector>

namespace engine {

class Component;

/// What the scene's per-frame walks visit: the components waiting for Start, the live ones that
/// may have an Update and, apart, the live ones that may have a LateUpdate, each kept in creation
/// order. Idle pooled objects and components without a hook cost a walk nothing, however many the
/// scene holds, and the few with a LateUpdate are not found among all that update.
/// A component is taken to have a hook until the base one runs for it once.
class FrameHooks {
public:
    /// A component that just became live.
    void Live(Component& component);
    /// Start of the queued components still live and not started, in creation order.
    void RunStarts();
    /// Update of the early components, then of the rest; drops what went idle or has none.
    void RunUpdates();
    /// LateUpdate in creation order; drops what went idle or has none.
    void RunLateUpdates();
    /// Drops destroyed components before their memory goes.
    void ForgetDestroyed();
    void Clear();

private:
    /// A walk's components (creation order) and those live since its last merge.
    struct HookList {
        std::vector<Component*> listed;
        std::vector<Component*> joined;
    };
    void MergeJoinedUpdates();
    void MergeJoinedLates();
    /// Merges `joined[from, to)` (sorted) into `list`.
    void MergeInto(std::vector<Component*>& list, const std::vector<Component*>& joined, std::size_t from,
                   std::size_t to);

    std::vector<Component*> mStarting;
    std::vector<Component*> mStartBatch;
    std::vector<Component*> mUpdatingEarly;  // creation order, the early ones
    HookList mUpdating;                      // the rest; joined holds both kinds until the merge
    HookList mLate;
    std::vector<Component*> mMerged;  // scratch for the merges
};

}  // namespace engine
