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

void FrameHooks::MergeJoined() {
    if (mJoined.empty()) return;
    std::sort(mJoined.begin(), mJoined.end(), Earlier);
    mMerged.resize(mTicking.size() + mJoined.size());
    std::merge(mTicking.begin(), mTicking.end(), mJoined.begin(), mJoined.end(), mMerged.begin(), Earlier);
    mTicking.swap(mMerged);
    mJoined.clear();
}

void FrameHooks::RunUpdates() {
    MergeJoined();
    const std::size_t n = mTicking.size();
    for (int pass = 0; pass < 2; ++pass) {
        const bool early = pass == 0;
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = mTicking[i];
            if (c->mLive && c->mStarted && c->mEarly == early && !c->mNoUpdate) c->Update();
        }
    }
}

void FrameHooks::RunLateUpdates() {
    MergeJoined();
    const std::size_t n = mTicking.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mTicking[i];
        if (c->mLive && c->mStarted && !c->mNoLateUpdate) c->LateUpdate();
    }
    std::erase_if(mTicking, [](Component* c) {
        const bool drop = !c->mLive || (c->mNoUpdate && c->mNoLateUpdate);
        if (drop) c->mTicking = false;
        return drop;
    });
}

void FrameHooks::ForgetDestroyed() {
    const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(mStarting, destroyed);
    std::erase_if(mTicking, destroyed);
    std::erase_if(mJoined, destroyed);
}

void FrameHooks::Clear() {
    mStarting.clear();
    mTicking.clear();
    mJoined.clear();
}

}  // namespace engine
