#pragma once

#include <deque>

#include "engine/math/Math.h"

namespace Kiln {

/// The one pointer (mouse or first touch) as the world reads it each frame. The world never asks
/// the window backend directly, so tests and the autoplay player can stand in for the player.
/// Positions are screen pixels, origin bottom-left (as engine::Camera expects).
class PointerSource {
public:
    virtual ~PointerSource() = default;

    /// The pointer went down this frame.
    virtual bool Pressed() = 0;
    /// The pointer is down (also on the frame it went down).
    virtual bool Held() = 0;
    /// The pointer came up this frame.
    virtual bool Released() = 0;
    virtual engine::Vec2 Position() = 0;
    /// The pointer is over a user-interface element (UI layers 5 and 3); the world ignores it there.
    virtual bool OverUI() = 0;

    /// The source the world reads: the one set last, else one that never presses.
    static PointerSource& Current();
    /// nullptr goes back to the idle source. The caller keeps `source` alive while it is set.
    static void SetCurrent(PointerSource* source);
    /// The source set last, or nullptr (to put it back after standing in).
    static PointerSource* Installed();
};

/// A pointer driven by code. Each queued event takes effect on a frame of its own, in order, so a
/// press, a move and a release queued together read as three frames; with nothing queued the
/// pointer stays as it was. Frames are told apart by engine::Time::FrameCount().
class InjectedPointer : public PointerSource {
public:
    void Press(engine::Vec2 position, bool overUI = false);
    void MoveTo(engine::Vec2 position);
    void Release();
    /// Press and release at one point: two frames.
    void Tap(engine::Vec2 position, bool overUI = false);
    bool Idle() const { return mQueue.empty(); }

    bool Pressed() override;
    bool Held() override;
    bool Released() override;
    engine::Vec2 Position() override;
    bool OverUI() override;

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        engine::Vec2 position;
        bool overUI;
    };
    /// Moves to the next frame's state when the frame count changed since the last read.
    void Sync();

    std::deque<Event> mQueue;
    long long mFrame = -1;
    bool mPressed = false;
    bool mHeld = false;
    bool mReleased = false;
    bool mOverUI = false;
    engine::Vec2 mPosition{0.f};
};

}  // namespace Kiln
