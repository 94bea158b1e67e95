#include "engine/scene/FrameHooks.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace engine {

namespace {

bool Earlier(const Component* a, const Component* b) {
    return a->CreationOrder() < b->CreationOrder();
}

}  // namespace

void FrameHooks::Live(Component& c) {
    if (!c.mStarted && !c.mStartQueued) {
        c.mStartQueued = true;
        mStarting.push_back(&c);
    }
    if (!c.mTicking && !(c.mNoUpdate && c.mNoLateUpdate)) {
        c.mTicking = true;
        mJoined.push_back(&c);
    }
}

// Components that come live during a Start wait for the next frame's batch.
void FrameHooks::RunStarts() {
    if (mStarting.empty()) return;
    mStartBatch.swap(mStarting);
    std::sort(mStartBatch.begin(), mStartBatch.end(), Earlier);
    for (Component* c : mStartBatch) {
        c->mStartQueued = false;
        if (!c->mLive || c->mStarted) continue;
        c->mStarted = true;
        c->Start();
    }
    mStartBatch.clear();
}

void FrameHooks::MergeInto(std::vector<Component*>& list, std::size_t from, std::size_t to) {
    mMerged.resize(list.size() + (to - from));
    std::merge(list.begin(), list.end(), mJoined.begin() + static_cast<std::ptrdiff_t>(from),
               mJoined.begin() + static_cast<std::ptrdiff_t>(to), mMerged.begin(), Earlier);
    list.swap(mMerged);
}

// Early components go to a list of their own, so neither Update pass walks the other's. Both
// parts are sorted after the split, so it need not be stable (a stable one allocates).
void FrameHooks::MergeJoined() {
    if (mJoined.empty()) return;
    const auto firstLate =
        std::partition(mJoined.begin(), mJoined.end(), [](const Component* c) { return c->mEarly; });
    const auto early = static_cast<std::size_t>(firstLate - mJoined.begin());
    std::sort(mJoined.begin(), firstLate, Earlier);
    std::sort(firstLate, mJoined.end(), Earlier);
    MergeInto(mTickingEarly, 0, early);
    MergeInto(mTicking, early, mJoined.size());
    mJoined.clear();
}

void FrameHooks::RunUpdates() {
    MergeJoined();
    for (const std::vector<Component*>* list : {&mTickingEarly, &mTicking}) {
        const std::size_t n = list->size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = (*list)[i];
            if (c->mLive && c->mStarted && !c->mNoUpdate) c->Update();
        }
    }
}

// In creation order over both lists, as if one; each component is dropped in the same pass when
// it went idle or turned out to have neither hook (a hook that wakes it again joins it anew).
void FrameHooks::RunLateUpdates() {
    MergeJoined();
    std::size_t e = 0, r = 0;
    std::size_t keptEarly = 0, kept = 0;
    const std::size_t earlyCount = mTickingEarly.size(), count = mTicking.size();
    while (e < earlyCount || r < count) {
        const bool early = r == count || (e < earlyCount && Earlier(mTickingEarly[e], mTicking[r]));
        Component* c = early ? mTickingEarly[e++] : mTicking[r++];
        if (c->mLive && c->mStarted && !c->mNoLateUpdate) c->LateUpdate();
        if (!c->mLive || (c->mNoUpdate && c->mNoLateUpdate)) {
            c->mTicking = false;
            continue;
        }
        (early ? mTickingEarly[keptEarly++] : mTicking[kept++]) = c;
    }
    mTickingEarly.resize(keptEarly);
    mTicking.resize(kept);
}

void FrameHooks::ForgetDestroyed() {
    const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(mStarting, destroyed);
    std::erase_if(mTickingEarly, destroyed);
    std::erase_if(mTicking, destroyed);
    std::erase_if(mJoined, destroyed);
}

void FrameHooks::Clear() {
    mStarting.clear();
    mTickingEarly.clear();
    mTicking.clear();
    mJoined.clear();
}

}  // namespace engine
