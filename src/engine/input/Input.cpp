/*
 * Turns queued input events into state that stays fixed for a frame. The Inject functions only
 * append to the queue, so the queries show nothing new until BeginFrame runs. BeginFrame clears
 * the last frame's edges, scroll and text, then applies the queue in order through Apply. Held
 * flags, pointer position and presence carry over between frames. All of it lives in the one
 * object returned by State().
 */
#include "engine/input/Input.h"

#include <array>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace detail {
void ResetSdlInput();  // InputSdl.cpp
}  // namespace detail

namespace {

enum class EventKind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Scroll };

struct QueuedEvent {
    EventKind kind;
    Vec2 position{0.f};  // pointer position, or scroll delta
    int button = 0;
    KeyCode key = KeyCode::None;
    bool flag = false;  // touch for pointer events, repeat for key downs
    // Range in queuedText for text events. Offsets are used because appending can reallocate the
    // string, which would invalidate views into it.
    std::size_t textBegin = 0, textEnd = 0;
};

// down and up are edges that last one frame; held persists until a release. A press and release
// queued in the same frame leave down and up true and held false.
struct ButtonState {
    bool down = false, held = false, up = false;
};

struct KeyState {
    bool down = false, held = false, up = false, pressed = false;
};

struct InputState {
    std::array<ButtonState, Input::kButtonCount> buttons{};
    std::array<KeyState, kKeyCodeCount> keys{};
    Vec2 position{0.f};
    Vec2 previousPosition{0.f};
    Vec2 scroll{0.f};
    bool present = false;
    bool touch = false;
    bool anyKeyDown = false;
    std::string text;
    std::vector<QueuedEvent> queue;
    std::string queuedText;
};

InputState& State() {
    static InputState state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kButtonCount;
}

// Codes outside the table share slot 0, which keeps the array access in range.
std::size_t KeyIndex(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCodeCount ? index : 0;
}

void Queue(EventKind kind, Vec2 position, int button = 0, bool flag = false) {
    State().queue.push_back({kind, position, button, KeyCode::None, flag, 0, 0});
}

void ApplyPointer(InputState& s, const QueuedEvent& e) {
    // Position and source are taken from every pointer event, even one whose button is rejected
    // below.
    s.position = e.position;
    s.touch = e.flag;
    if (e.kind == EventKind::PointerMove) {
        // A mouse hovers once it moved; a finger is only there while it touches.
        if (!e.flag) s.present = true;
        return;
    }
    if (!ValidButton(e.button)) return;
    ButtonState& b = s.buttons[e.button];
    if (e.kind == EventKind::PointerDown) {
        // A second press while the button is held gives no new edge; likewise a release without a
        // press gives no up.
        if (!b.held) b.down = true;
        b.held = true;
        s.present = true;
    } else {
        if (b.held) b.up = true;
        b.held = false;
        // A lifted finger no longer hovers, while a released mouse button leaves the pointer
        // present. The position is kept in both cases.
        if (e.flag) s.present = false;
    }
}

void ApplyKey(InputState& s, const QueuedEvent& e) {
    KeyState& k = s.keys[KeyIndex(e.key)];
    if (e.kind == EventKind::KeyDown) {
        // Set for first presses and repeats alike, whereas down needs a key that is not held and
        // an event that is not a repeat.
        k.pressed = true;
        if (!e.flag && !k.held) {
            k.down = true;
            s.anyKeyDown = true;
        }
        // A repeat also marks the key held, so if its first press was never seen, the later
        // release still gives an up edge.
        k.held = true;
    } else {
        if (k.held) k.up = true;
        k.held = false;
    }
}

void Apply(InputState& s, const QueuedEvent& e) {
    switch (e.kind) {
        case EventKind::PointerDown:
        case EventKind::PointerUp:
        case EventKind::PointerMove:
            ApplyPointer(s, e);
            break;
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            ApplyKey(s, e);
            break;
        case EventKind::Text:
            // Several text events in a frame are joined in queue order.
            s.text.append(s.queuedText, e.textBegin, e.textEnd - e.textBegin);
            break;
        case EventKind::Scroll:
            // For scroll events, position carries the delta, and the deltas of a frame add up: 1
            // and 2 notches give 3.
            s.scroll += e.position;
            break;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttons[button].down;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttons[button].held;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttons[button].up;
}
Vec2 Input::mousePosition() {
    return State().position;
}
// Covers the whole frame, not just the last move: from x = 10, moves to 15 and then 30 give 20.
Vec2 Input::pointerDelta() {
    return State().position - State().previousPosition;
}
bool Input::pointerPresent() {
    return State().present;
}
bool Input::pointerIsTouch() {
    return State().touch;
}
Vec2 Input::mouseScrollDelta() {
    return State().scroll;
}

// KeyCode::None is answered here and in the other key queries before the table is read, so it
// never counts as pressed.
bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::None && State().keys[KeyIndex(key)].down;
}
bool Input::GetKey(KeyCode key) {
    return key != KeyCode::None && State().keys[KeyIndex(key)].held;
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::None && State().keys[KeyIndex(key)].up;
}
bool Input::GetKeyPressed(KeyCode key) {
    return key != KeyCode::None && State().keys[KeyIndex(key)].pressed;
}
bool Input::anyKeyDown() {
    return State().anyKeyDown;
}
const std::string& Input::inputString() {
    return State().text;
}

void Input::InjectPointerDown(float x, float y, int button) {
    Queue(EventKind::PointerDown, {x, y}, button);
}
void Input::InjectPointerUp(float x, float y, int button) {
    Queue(EventKind::PointerUp, {x, y}, button);
}
void Input::InjectPointerMove(float x, float y) {
    Queue(EventKind::PointerMove, {x, y});
}
void Input::InjectTouchDown(float x, float y) {
    Queue(EventKind::PointerDown, {x, y}, 0, true);
}
void Input::InjectTouchMove(float x, float y) {
    Queue(EventKind::PointerMove, {x, y}, 0, true);
}
void Input::InjectTouchUp(float x, float y) {
    Queue(EventKind::PointerUp, {x, y}, 0, true);
}
void Input::InjectKeyDown(KeyCode key, bool repeat) {
    State().queue.push_back({EventKind::KeyDown, {}, 0, key, repeat, 0, 0});
}
void Input::InjectKeyUp(KeyCode key) {
    State().queue.push_back({EventKind::KeyUp, {}, 0, key, false, 0, 0});
}
void Input::InjectText(std::string_view utf8) {
    InputState& s = State();
    // The range starts where the queued text ended: "ab" and then "c" get 0 to 2 and 2 to 3.
    const std::size_t begin = s.queuedText.size();
    s.queuedText.append(utf8);
    s.queue.push_back({EventKind::Text, {}, 0, KeyCode::None, false, begin, s.queuedText.size()});
}
void Input::InjectScroll(float dx, float dy) {
    Queue(EventKind::Scroll, {dx, dy});
}

// Must run once per frame, before the readers: a second call would clear the edges the first one
// set.
void Input::BeginFrame() {
    InputState& s = State();
    for (ButtonState& b : s.buttons)
        b.down = b.up = false;
    for (KeyState& k : s.keys)
        k.down = k.up = k.pressed = false;
    s.anyKeyDown = false;
    s.scroll = Vec2(0.f);
    s.text.clear();
    // Taken before the events are applied, since pointerDelta compares against where the last
    // frame ended.
    s.previousPosition = s.position;
    for (const QueuedEvent& e : s.queue)
        Apply(s, e);
    s.queue.clear();
    // Cleared together with the queue, because the queued text ranges are offsets into this
    // string.
    s.queuedText.clear();
}

void Input::Install(Engine& engine) {
    engine.AddStageHook(FrameStage::Events, [] { BeginFrame(); });
}

void Input::Reset() {
    // Held buttons and keys are dropped without an up edge, and events still waiting are lost.
    State() = InputState{};
    detail::ResetSdlInput();
}

}  // namespace engine
