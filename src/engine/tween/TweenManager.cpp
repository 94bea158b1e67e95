/*
 * Owns the tween records, advances them each update and ends them. Create takes a slot, ties it to
 * the target's TweenTarget and lists it in mActive; Update advances the listed records and passes
 * those that reach their end to Finish. Ending has two stages: Drop marks a record dead and queues
 * its slot, and Compact later unlists the slot and makes it reusable. Compact waits until no
 * update is running, so callbacks may create and kill tweens in the middle of the loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Slots dropped since the last update leave the list before it is walked.
    Compact();
    // While this is above zero Compact returns at once, so the indices into mActive hold and no
    // dropped slot is reused during the loop.
    ++mUpdating;
    // Tweens created by callbacks during this loop are appended past `count`: they wait a frame.
    const std::size_t count = mActive.size();
    // Walked by index because a callback that creates a tween may make mActive reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = mActive[i];
        TweenRecord& r = At(slot);
        if (!r.alive) continue;
        // Once its target was seen live, the target's component drops the tween the moment it
        // leaves; until then (made on a pooled object, or deactivated before the component
        // woke up) it is checked here.
        if (!r.verified) {
            // Dropped without its callback, and before Advance could write to an inactive target.
            if (r.link && !r.link->isActiveAndEnabled()) {
                Drop(slot);
                continue;
            }
            r.verified = true;
        }
        // Taken before Advance, which may run a setter that kills this tween; Finish looks the
        // handle up again instead of trusting the record.
        const Tween handle = HandleOf(slot);
        if (r.playing && r.Advance(r.unscaled ? unscaledDt : scaledDt)) Finish(handle);
    }
    // Must come before Compact, which does nothing while the counter is above zero.
    --mUpdating;
    Compact();
}

void TweenManager::Clear() {
    for (std::uint32_t slot = 0; slot < mSlotCount; ++slot)
        if (At(slot).alive) Drop(slot);
    // Inside an update this does nothing, and the Compact at the end of Update recycles the slots.
    Compact();
}

Tween TweenManager::Create(TweenKind kind, GameObject* target, Transform* transform, float duration) {
    if (target && target->IsDestroyed()) {
        Log::Warning("No tween on '" + target->name + "': the object is destroyed");
        // A default handle has generation 0, so later calls on it find no tween.
        return {};
    }
    TweenTarget* link = nullptr;
    if (target) {
        // All tweens of an object share one TweenTarget, which is added with the first of them.
        link = target->GetComponent<TweenTarget>();
        if (!link) link = target->AddComponent<TweenTarget>();
    }
    std::uint32_t slot = 0;
    TweenRecord& r = Acquire(slot);
    r.kind = kind;
    r.target = target;
    r.link = link;
    r.transform = transform;
    r.duration = std::max(0.f, duration);
    if (link) link->Attach(slot);
    mActive.push_back(slot);
    ++mLive;
    return HandleOf(slot);
}

TweenRecord& TweenManager::Acquire(std::uint32_t& slot) {
    if (mFree.empty()) {
        slot = mSlotCount++;
        // The low bits are zero at each multiple of kBlockSize, which is when a new block is
        // needed. Blocks are added and never resized, so references to records stay valid while
        // the pool grows.
        if ((slot & (kBlockSize - 1)) == 0) {
            mBlocks.push_back(std::make_unique<TweenRecord[]>(kBlockSize));
            mExtraBlocks.push_back(std::make_unique<TweenExtra[]>(kBlockSize));
        }
        // Set once, when the slot is first made; a reused slot keeps its extra.
        At(slot).extra = &mExtraBlocks[slot >> kBlockBits][slot & (kBlockSize - 1)];
    } else {
        slot = mFree.back();
        mFree.pop_back();
    }
    TweenRecord& r = At(slot);
    // Field by field, not a fresh record: the vectors keep their memory for the next tween.
    r.serial = mNextSerial++;
    r.alive = r.playing = true;
    r.captured = r.unscaled = r.relative = r.snapping = false;
    r.ease = kDefaultEase;
    r.loopType = LoopType::Restart;
    r.rotateMode = RotateMode::Fast;
    r.pathType = PathType::CatmullRom;
    r.axis = -1;
    r.loops = 1;
    r.loopsDone = 0;
    r.resolution = 10;
    r.delay = r.delayLeft = 0.f;
    r.position = 0.0;
    r.given = r.from = r.to = Vec3(0.f);
    r.fromRotation = r.toRotation = Quat(1.f, 0.f, 0.f, 0.f);
    return r;
}

TweenRecord* TweenManager::Find(const Tween& tween) {
    if (tween.mSlot >= mSlotCount) return nullptr;
    TweenRecord& r = At(tween.mSlot);
    // Both tests count: `alive` rejects a slot that was freed, the generation rejects a handle to
    // an earlier tween in a slot now used again.
    return r.alive && r.generation == tween.mGeneration ? &r : nullptr;
}

const TweenRecord* TweenManager::Find(const Tween& tween) const {
    return const_cast<TweenManager*>(this)->Find(tween);
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    TweenRecord* r = Find(tween);
    if (!r) return;
    if (!complete) {
        Drop(tween.mSlot);
        return;
    }
    r->JumpToEnd();
    Finish(tween);
}

void TweenManager::Goto(const Tween& tween, double seconds, bool play) {
    TweenRecord* r = Find(tween);
    if (!r) return;
    // When the seek reaches the end the tween finishes and `play` has no effect.
    if (r->Seek(seconds))
        Finish(tween);
    else
        r->playing = play;
}

void TweenManager::Finish(const Tween& tween) {
    // A setter may have killed it while the end value was written: then it ends without callback.
    TweenRecord* r = Find(tween);
    if (!r) return;
    // The record is freed first: the callback may start tweens, kill others or kill this one.
    std::function<void()> callback = std::move(r->extra->onComplete);
    Drop(tween.mSlot);
    if (callback) callback();
}

void TweenManager::Drop(std::uint32_t slot) {
    TweenRecord& r = At(slot);
    // Makes a second Drop harmless: mLive falls once and the slot is queued once.
    if (!r.alive) return;
    if (r.link) r.link->Detach(slot);
    r.Release();
    --mLive;
    mDropped.push_back(slot);
}

void TweenManager::Compact() {
    if (mUpdating > 0 || mDropped.empty()) return;
    // Unlisting comes before the slots go to mFree, so a reused slot is never in mActive twice.
    std::erase_if(mActive, [this](std::uint32_t slot) { return !At(slot).alive; });
    mFree.insert(mFree.end(), mDropped.begin(), mDropped.end());
    mDropped.clear();
}

void TweenManager::KillAllOf(TweenTarget& target) {
    // The list is read afresh each time because Drop detaches the slot from it; the loop ends only
    // through that.
    while (!target.mTweens.empty())
        Drop(target.mTweens.back());
}

TweenTarget* TweenManager::LinkOf(const GameObject* target) const {
    // Null, destroyed and never tweened objects give nullptr, which the per-object calls treat as
    // having no tweens.
    return target && !target->IsDestroyed() ? target->GetComponent<TweenTarget>() : nullptr;
}

int TweenManager::Kill(GameObject* target, bool complete) {
    TweenTarget* link = LinkOf(target);
    if (!link) return 0;
    const auto count = static_cast<int>(link->mTweens.size());
    if (!complete) {
        KillAllOf(*link);
        return count;
    }
    // Snapshot first: callbacks may start new tweens on the same object, which stay alive.
    const std::size_t base = mScratch.size();
    for (std::uint32_t slot : link->mTweens)
        mScratch.push_back(HandleOf(slot));
    // Serials rise with each Create, so the tweens complete from oldest to newest.
    std::sort(mScratch.begin() + static_cast<std::ptrdiff_t>(base), mScratch.end(),
              [this](const Tween& a, const Tween& b) { return At(a.mSlot).serial < At(b.mSlot).serial; });
    const std::size_t end = mScratch.size();
    int killed = 0;
    for (std::size_t i = base; i < end; ++i) {
        if (!Find(mScratch[i])) continue;  // an earlier callback killed it
        Kill(mScratch[i], true);
        ++killed;
    }
    mScratch.resize(base);
    return killed;
}

int TweenManager::Pause(GameObject* target) {
    TweenTarget* link = LinkOf(target);
    int changed = 0;
    for (std::size_t i = 0; link && i < link->mTweens.size(); ++i) {
        TweenRecord& r = At(link->mTweens[i]);
        // Counts only real changes: with three tweens, one of them already paused, the result is
        // 2.
        changed += r.playing ? 1 : 0;
        r.playing = false;
    }
    return changed;
}

int TweenManager::Play(GameObject* target) {
    TweenTarget* link = LinkOf(target);
    int changed = 0;
    for (std::size_t i = 0; link && i < link->mTweens.size(); ++i) {
        TweenRecord& r = At(link->mTweens[i]);
        changed += r.playing ? 0 : 1;
        r.playing = true;
    }
    return changed;
}

int TweenManager::Rewind(GameObject* target) {
    TweenTarget* link = LinkOf(target);
    int rewound = 0;
    for (std::size_t i = 0; link && i < link->mTweens.size(); ++i) {
        TweenRecord& r = At(link->mTweens[i]);
        // Unlike Pause and Play, this counts every tween, even one already paused at its start.
        r.Reset();
        r.playing = false;
        ++rewound;
    }
    return rewound;
}

int TweenManager::CountOf(const GameObject* target) const {
    const TweenTarget* link = LinkOf(target);
    return link ? static_cast<int>(link->tweens().size()) : 0;
}

}  // namespace engine
