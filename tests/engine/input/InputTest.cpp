/*
 * Feeds pointer, touch, key and text events into Input, by direct injection or as hand-built SDL
 * events, and checks the state that the next BeginFrame makes visible. Events wait until that
 * call, and down and up edges last until the call after it. Input and Screen are static, so the
 * fixture resets the one and fixes the other at 800 by 600, which gives scaled and flipped
 * coordinates known values. The last test lets the engine make the BeginFrame call.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        Input::Reset();
        // The screen size would otherwise carry over into other tests of the same program.
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
};

// Groups the three button states so that one comparison checks them together and a wrong mix
// cannot slip by.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
Edges Pointer() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

TEST_F(InputTest, PointerEdgesLastOneFrame) {
    Input::InjectPointerDown(10, 20);
    EXPECT_EQ(Pointer(), (Edges{false, false, false}));  // nothing until the frame starts
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Edges{true, true, false}));
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    Input::InjectPointerMove(15, 28);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Edges{false, true, false}));
    // The delta is the move between frames: 15 - 10 and 28 - 20.
    EXPECT_EQ(Input::pointerDelta(), Vec2(5, 8));
    Input::InjectPointerUp(15, 28);
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Edges{false, false, true}));
    // A frame without events ends the up edge and brings the delta back to zero.
    Input::BeginFrame();
    EXPECT_EQ(Pointer(), (Edges{false, false, false}));
    EXPECT_EQ(Input::pointerDelta(), Vec2(0.f));
    // A tap inside one frame shows both edges.
    Input::InjectPointerDown(1, 1);
    Input::InjectPointerUp(1, 1);
    Input::BeginFrame();
    // Held is false because the button is already up when the frame begins, though both edges are
    // reported.
    EXPECT_EQ(Pointer(), (Edges{true, false, true}));
}

TEST_F(InputTest, KeysRepeatsAndText) {
    Input::InjectKeyDown(KeyCode::Escape);
    Input::InjectText("a");
    // Text events of one frame are joined in order; the next frame starts with an empty string.
    Input::InjectText("金");
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "a金");
    Input::InjectKeyDown(KeyCode::Escape, true);  // auto-repeat
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // A repeat counts as pressed but not as down, so GetKeyDown fires once per physical press.
    EXPECT_TRUE(Input::GetKeyPressed(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    Input::InjectKeyUp(KeyCode::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(KeyForChar('q'), KeyCode::Q);
    EXPECT_EQ(KeyForChar('7'), KeyCode::Alpha7);
}

TEST_F(InputTest, TouchIsOnlyPresentWhileDownAndMouseStays) {
    Input::InjectTouchDown(100, 100);
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerPresent());
    EXPECT_TRUE(Input::pointerIsTouch());
    Input::InjectTouchUp(100, 100);
    Input::BeginFrame();
    // The pointer is gone in the very frame that reports the release, so code waiting for the up
    // edge must not first ask whether a pointer is present.
    EXPECT_FALSE(Input::pointerPresent());
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::InjectPointerMove(50, 50);
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointerPresent());
    EXPECT_FALSE(Input::pointerIsTouch());
}

// SDL_Event is a union; clearing it whole keeps the fields not set here at zero. The which
// argument tells a real mouse from the one SDL derives from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, whereas mouse positions are pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlMouseMapsToBottomLeftPixels) {
    EXPECT_TRUE(Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0, 0)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The mouse maps to the middle of its pixel and y is flipped: 100 + 0.5 across, 600 - 0 - 0.5
    // up.
    EXPECT_NEAR(Input::mousePosition().x, 100.5f, 1e-4f);
    EXPECT_NEAR(Input::mousePosition().y, 599.5f, 1e-4f);  // top row of the window
}

TEST_F(InputTest, ATouchCountsOnceThoughSdlAlsoSendsItAsMouse) {
    // SDL reports a touch both as finger events and as mouse events from its touch mouse id.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 0.25f, 0.25f, 7));
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8));  // a second finger is ignored
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // From the finger event: 0.25 * 800 = 200 and 600 - 0.25 * 600 = 450, without the half pixel
    // that a mouse position gets.
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 450));
    // Neither the derived mouse release nor the second finger's may end the press; only finger 7
    // can.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 200, 150, SDL_TOUCH_MOUSEID));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 0.9f, 0.9f, 8));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));  // the first finger is still down
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 0.5f, 0.5f, 7));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The release also moves the pointer to where the finger left: half of 800 and half of 600.
    EXPECT_EQ(Input::mousePosition(), Vec2(400, 300));
}

TEST_F(InputTest, SdlKeysAndTextArrive) {
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Input::HandleSdlEvent(key);
    // The T key is sent without a text event, so the input string below must hold only what the
    // text event brought.
    key.key.keysym.sym = SDLK_t;
    Input::HandleSdlEvent(key);
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "好");
    Input::HandleSdlEvent(text);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::T));
    EXPECT_EQ(Input::inputString(), "好");
}

TEST_F(InputTest, InstalledOnTheEngineTheFrameStartClearsEdges) {
    Time::Reset();
    auto engine = std::make_unique<Engine>();
    // From here RunFrame starts the input frame itself; the test never calls BeginFrame.
    Input::Install(*engine);
    bool seenInUpdate = false;
    // The hook overwrites the flag each frame, so false after the second frame means the edge was
    // cleared, not that the hook was skipped.
    engine->AddStageHook(FrameStage::Tweens, [&] { seenInUpdate = Input::GetKeyDown(KeyCode::Escape); });
    Input::InjectKeyDown(KeyCode::Escape);
    engine->RunFrame(0.016f);
    EXPECT_TRUE(seenInUpdate);
    engine->RunFrame(0.016f);
    EXPECT_FALSE(seenInUpdate);
    // The hook refers to seenInUpdate, which is declared later and would be destroyed first;
    // dropping the engine here avoids that order.
    engine.reset();
    Time::Reset();
}

}  // namespace
}  // namespace engine
