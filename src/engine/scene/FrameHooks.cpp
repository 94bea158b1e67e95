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
    if (!c.mInUpdates && !c.mNoUpdate) {
        c.mInUpdates = true;
        mUpdating.joined.push_back(&c);
    }
    if (!c.mInLateUpdates && !c.mNoLateUpdate) {
        c.mInLateUpdates = true;
        mLate.joined.push_back(&c);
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

void FrameHooks::MergeInto(std::vector<Component*>& list, const std::vector<Component*>& joined,
                           std::size_t from, std::size_t to) {
    mMerged.resize(list.size() + (to - from));
    std::merge(list.begin(), list.end(), joined.begin() + static_cast<std::ptrdiff_t>(from),
               joined.begin() + static_cast<std::ptrdiff_t>(to), mMerged.begin(), Earlier);
    list.swap(mMerged);
}

// Early components go to a list of their own, so neither Update pass walks the other's. Both
// parts are sorted after the split, so it need not be stable (a stable one allocates).
void FrameHooks::MergeJoinedUpdates() {
    std::vector<Component*>& joined = mUpdating.joined;
    if (joined.empty()) return;
    const auto firstLate =
        std::partition(joined.begin(), joined.end(), [](const Component* c) { return c->mEarly; });
    const auto early = static_cast<std::size_t>(firstLate - joined.begin());
    std::sort(joined.begin(), firstLate, Earlier);
    std::sort(firstLate, joined.end(), Earlier);
    MergeInto(mUpdatingEarly, joined, 0, early);
    MergeInto(mUpdating.listed, joined, early, joined.size());
    joined.clear();
}

void FrameHooks::MergeJoinedLates() {
    std::vector<Component*>& joined = mLate.joined;
    if (joined.empty()) return;
    std::sort(joined.begin(), joined.end(), Earlier);
    MergeInto(mLate.listed, joined, 0, joined.size());
    joined.clear();
}

// Each component is dropped in the pass that finds it idle or without the hook (its base hook
// just ran); coming live again joins it anew. Components live since the pass began wait for the
// next one.
void FrameHooks::RunUpdates() {
    MergeJoinedUpdates();
    for (std::vector<Component*>* list : {&mUpdatingEarly, &mUpdating.listed}) {
        const std::size_t n = list->size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = (*list)[i];
            if (c->mLive && c->mStarted && !c->mNoUpdate) c->Update();
            if (!c->mLive || c->mNoUpdate) {
                c->mInUpdates = false;
                continue;
            }
            if (kept != i) (*list)[kept] = c;  // most frames drop nothing: no writes then
            ++kept;
        }
        list->resize(kept);
    }
}

void FrameHooks::RunLateUpdates() {
    MergeJoinedLates();
    std::vector<Component*>& list = mLate.listed;
    const std::size_t n = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->mLive && c->mStarted && !c->mNoLateUpdate) c->LateUpdate();
        if (!c->mLive || c->mNoLateUpdate) {
            c->mInLateUpdates = false;
            continue;
        }
        if (kept != i) list[kept] = c;
        ++kept;
    }
    list.resize(kept);
}

void FrameHooks::ForgetDestroyed() {
    const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(mStarting, destroyed);
    std::erase_if(mUpdatingEarly, destroyed);
    for (HookList* hooks : {&mUpdating, &mLate}) {
        std::erase_if(hooks->listed, destroyed);
        std::erase_if(hooks->joined, destroyed);
    }
}

void FrameHooks::Clear() {
    mStarting.clear();
    mUpdatingEarly.clear();
    for (HookList* hooks : {&mUpdating, &mLate}) {
        hooks->listed.clear();
        hooks->joined.clear();
    }
}

}  // namespace engine
