/*
 * Hands the world one pointer to read and lets code put a scripted one in its place. A reader
 * fetches the current source and asks it for state, and InjectedPointer brings itself up to date
 * with Sync before it answers. Sync takes at most one queued event per frame count, so the answers
 * within a frame agree whichever is asked first.
 */
#include "world/PointerSource.h"

#include "engine/core/Time.h"

namespace Kiln {

namespace {

// Until a window backend sets its own source, nothing ever touches the world.
class IdlePointer : public PointerSource {
public:
    bool Pressed() override { return false; }
    bool Held() override { return false; }
    bool Released() override { return false; }
    engine::Vec2 Position() override { return engine::Vec2{0.f}; }
    bool OverUI() override { return false; }
};

IdlePointer sIdle;
PointerSource* sCurrent = nullptr;

}  // namespace

PointerSource& PointerSource::Current() {
    return sCurrent ? *sCurrent : sIdle;
}

void PointerSource::SetCurrent(PointerSource* source) {
    sCurrent = source;
}

PointerSource* PointerSource::Installed() {
    return sCurrent;
}

void InjectedPointer::Press(engine::Vec2 position, bool overUI) {
    mQueue.push_back({Kind::Press, position, overUI});
}

void InjectedPointer::MoveTo(engine::Vec2 position) {
    mQueue.push_back({Kind::Move, position, false});
}

void InjectedPointer::Release() {
    mQueue.push_back({Kind::Release, engine::Vec2{0.f}, false});
}

void InjectedPointer::Tap(engine::Vec2 position, bool overUI) {
    Press(position, overUI);
    Release();
}

void InjectedPointer::Sync() {
    const long long frame = engine::Time::FrameCount();
    // The first question of a frame advances the state and later ones stop here. Without this,
    // asking Pressed, Held and Position in one frame would use up three events.
    if (frame == mFrame) return;
    mFrame = frame;
    // These two last one frame and drop even when the queue is empty, while mHeld, mPosition and
    // mOverUI carry over. A Tap reads as pressed and held, then released and not held, then
    // neither.
    mPressed = mReleased = false;
    if (mQueue.empty()) return;
    const Event e = mQueue.front();
    mQueue.pop_front();
    switch (e.kind) {
        case Kind::Press:
            mPressed = mHeld = true;
            mPosition = e.position;
            mOverUI = e.overUI;
            break;
        case Kind::Move:
            mPosition = e.position;
            break;
        // The event's position is not read: the pointer comes up where it last was.
        case Kind::Release:
            mReleased = true;
            mHeld = false;
            break;
    }
}

bool InjectedPointer::Pressed() {
    Sync();
    return mPressed;
}

bool InjectedPointer::Held() {
    Sync();
    return mHeld;
}

bool InjectedPointer::Released() {
    Sync();
    return mReleased;
}

engine::Vec2 InjectedPointer::Position() {
    Sync();
    return mPosition;
}

bool InjectedPointer::OverUI() {
    Sync();
    return mOverUI;
}

}  // namespace Kiln
