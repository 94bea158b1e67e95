#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

/// Identifies a started routine; empty (false) when nothing was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// A routine: a C++20 coroutine that resumes on later frames. Write it as a member function
/// returning Routine and start it with Component::StartRoutine (a capturing lambda coroutine would
/// outlive its captures). Inside, co_await NextFrame{}, WaitSeconds{s}, WaitRealtime{s},
/// EndOfFrame{}, WaitUntil{pred}, another Routine (started and awaited) or WaitRoutine{handle}.
/// The body runs at once up to its first wait when started.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from per-size free lists (RoutineFrames.cpp): routines started on every hit
        // would otherwise allocate each time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(mHandle); }
    /// Hands the coroutine frame over (the scheduler takes it).
    Handle Release() { return std::exchange(mHandle, {}); }

    /// Awaiting a routine starts it on the awaiting routine's owner and resumes when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : mHandle(h) {}
    Handle mHandle;
};

/// Resume in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume in the first frame whose scaled game time reaches now + seconds (never the same frame).
struct WaitSeconds {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// As WaitSeconds on the unscaled clock.
struct WaitRealtime {
    float seconds = 0.f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume at the end of the current frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Goes on at once when the condition already holds; otherwise checks it once per frame after
/// Update and resumes in the first frame where it holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for an already running routine to end (at once when it is not running).
struct WaitRoutine {
    RoutineHandle handle;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
