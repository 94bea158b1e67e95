/*
 * Drives a button with injected pointer, touch and key input and checks which events arrive, when
 * a click counts and how the tint fades. Input goes in through the fixture's helpers, and the
 * frames that follow dispatch it to the components on the object under the pointer. Two components
 * share the button's object: a long-press button that may swallow clicks and a recorder that notes
 * the raw events. Comparing the two shows the difference between an event being delivered and a
 * click being accepted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"

namespace engine::test {
namespace {

// Writes down every pointer event its object receives.
class Recorder : public UiBehaviour {
public:
    std::vector<std::string> log;
    std::vector<int> clickCounts;
    // Names the same five events as the overrides below, so the two have to be changed together.
    EventMask HandledEvents() const override {
        using T = PointerEventType;
        return MaskOf(T::PointerEnter) | MaskOf(T::PointerExit) | MaskOf(T::PointerDown) |
               MaskOf(T::PointerUp) | MaskOf(T::PointerClick);
    }
    void OnPointerEnter(const PointerEvent&) override { log.push_back("Enter"); }
    void OnPointerExit(const PointerEvent&) override { log.push_back("Exit"); }
    void OnPointerDown(const PointerEvent&) override { log.push_back("Down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("Up"); }
    void OnPointerClick(const PointerEvent& e) override {
        log.push_back("Click");
        // Tells a single click from the second of a quick pair, which the log alone cannot show.
        clickCounts.push_back(e.clickCount);
    }
};

// A long-press button built only on the engine's hooks, as the game's framework button is: the
// long press fires after 0.6 s held, a click during it is ignored, exit or release ends it.
class LongPressButton : public Button {
public:
    int longPresses = 0;
    double downTime = 0.0;
    // pending means a press that can still become a long press; triggered means this press already
    // was one.
    bool pending = false, triggered = false;
    void OnPointerDown(const PointerEvent& e) override {
        Button::OnPointerDown(e);
        downTime = Time::GameTime();
        pending = true;
        // Cleared on the next press and not on release, because the click arrives after Up and
        // must still see that a long press fired.
        triggered = false;
    }
    void OnPointerUp(const PointerEvent& e) override {
        Button::OnPointerUp(e);
        pending = false;
    }
    void OnPointerExit(const PointerEvent& e) override {
        Button::OnPointerExit(e);
        // Coming back over the button does not arm it again: that takes a new press. The later
        // release can still click, since triggered stays false.
        pending = false;
    }
    void OnPointerClick(const PointerEvent& e) override {
        if (!triggered) Button::OnPointerClick(e);
    }
    void Update() override {
        Button::Update();
        // Dropping pending makes the long press fire once per press, however long the button is
        // held.
        if (pending && Time::GameTime() > downTime + 0.6) {
            pending = false;
            triggered = true;
            ++longPresses;
        }
    }
};

class ButtonTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The table test runs SetUp repeatedly on one fixture object, so the counter must be reset
        // here and not just by its initializer.
        clicks = 0;
        canvas = MakePixelCanvas();
        // Covers the whole 800 x 600 area beneath the button, so a press outside the button still
        // lands on a panel.
        MakePanel("Background", canvas, {0, 0}, {800, 600});
        auto* image = MakePanel("Button", canvas, {100, 100}, {200, 80});
        button = image->gameObject().AddComponent<LongPressButton>();
        recorder = image->gameObject().AddComponent<Recorder>();
        button->onClick.Connect([this] { ++clicks; });
        // Runs a frame with the finished hierarchy before a test sends input.
        Frame();
    }
    std::string Log() const {
        std::string s;
        for (const std::string& e : recorder->log)
            s += (s.empty() ? "" : " ") + e;
        return s;
    }

public:
    // Public because the case lambdas reach these members through a ButtonTest&; from the class
    // derived for a test, protected members would not be accessible that way. The button spans x
    // 100 to 300 and y 100 to 180, so kInside is its centre.
    static constexpr Vec2 kInside{200, 140}, kOutside{600, 400};
    Canvas* canvas = nullptr;
    LongPressButton* button = nullptr;
    Recorder* recorder = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
    struct Case {
        const char* name;
        std::function<void(ButtonTest&)> act;
        int clicks;
        const char* log;
    };
    const Case cases[] = {
        {"tap", [](ButtonTest& t) { t.Tap(kInside); }, 1, "Enter Down Up Click"},
        {"held for a second",
         [](ButtonTest& t) {
             t.Down(kInside);
             // Sixty frames are 1 s, past the 0.6 s limit, so the long press has fired while the
             // pointer is still down.
             t.Frame(60);
             EXPECT_TRUE(t.button->isPointerDown());
             t.Up(kInside);
         },
         0, "Enter Down Up Click"},  // the click is delivered; the long-press button drops it
        {"exit before release",
         [](ButtonTest& t) {
             t.Down(kInside);
             t.Move(kOutside);
             // Up goes to the object that was pressed, even with the pointer elsewhere, but the
             // click needs the release to be over it.
             t.Up(kOutside);
         },
         0, "Enter Down Exit Up"},
        {"exit and back before release",
         [](ButtonTest& t) {
             t.Down(kInside);
             t.Move(kOutside);
             t.Move(kInside);
             t.Up(kInside);
         },
         1, "Enter Down Exit Enter Up Click"},
        {"pressed elsewhere, released on it",
         [](ButtonTest& t) {
             t.Down(kOutside);
             t.Move(kInside);
             // The press belongs to the background, so the button sees the pointer enter and gets
             // neither Up nor Click.
             t.Up(kInside);
         },
         0, "Enter"},
        {"touch tap",
         [](ButtonTest& t) {
             Input::InjectTouchDown(kInside.x, kInside.y);
             t.Frame();
             // A lifted finger leaves no pointer behind, so Exit comes before Up. The tap still
             // counts as a click.
             Input::InjectTouchUp(kInside.x, kInside.y);
             t.Frame();
         },
         1, "Enter Down Exit Up Click"},
        {"not interactable",
         [](ButtonTest& t) {
             // Blocking interaction stops the click from being accepted, not the events: the
             // recorder's log is the same as for a plain tap.
             t.button->SetInteractable(false);
             t.Tap(kInside);
         },
         0, "Enter Down Up Click"},
        {"group not interactable",
         [](ButtonTest& t) {
             t.canvas->gameObject().AddComponent<CanvasGroup>()->interactable = false;
             t.Tap(kInside);
         },
         0, "Enter Down Up Click"},
    };
    for (const Case& c : cases) {
        // The framework has already called SetUp for this test and will call TearDown at the end,
        // so tearing down first keeps the pairs balanced and gives each case a fresh scene.
        TearDown();
        SetUp();
        c.act(*this);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(Log(), c.log) << c.name;
    }
}

TEST_F(ButtonTest, LongPressBuiltOnTheHooksSuppressesTheClick) {
    Down(kInside);
    Frame(30);  // 0.5 s
    EXPECT_EQ(button->longPresses, 0);
    // Forty frames make about 0.67 s, just over the limit.
    Frame(10);
    EXPECT_EQ(button->longPresses, 1);
    Up(kInside);
    EXPECT_EQ(clicks, 0);

    Down(kInside);  // an exit before 0.6 s ends the press
    Frame(20);
    Move(kOutside);
    // 20 + 30 frames would exceed 0.6 s if the exit had not ended the press, so the count staying
    // at 1 is the proof.
    Frame(30);
    Up(kOutside);
    EXPECT_EQ(button->longPresses, 1);
}

TEST_F(ButtonTest, QuickSecondClickCountsTwo) {
    Tap(kInside);
    Tap(kInside);
    // Forty idle frames are long enough to break the series, so the third tap counts from 1 again.
    Frame(40);
    Tap(kInside);
    EXPECT_EQ(recorder->clickCounts, (std::vector<int>{1, 2, 1}));
}

TEST_F(ButtonTest, TintFadesOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0.f);
    Down(kInside);
    const glm::vec4 pressed = button->colors.pressed;
    EXPECT_GT(button->targetGraphic->tint().r, pressed.r + 0.01f);  // fading, not jumped
    Frame(10);
    EXPECT_NEAR(button->targetGraphic->tint().r, pressed.r, 1e-4f);
    Up(kInside);
    Frame(10);
    // The pointer still rests on the button after the release, so the tint goes to highlighted and
    // not to normal.
    EXPECT_NEAR(button->targetGraphic->tint().r, button->colors.highlighted.r, 1e-4f);
    Time::SetTimeScale(1.f);
}

TEST_F(ButtonTest, SubmitOnTheSelectedButtonClicksAndFlashes) {
    Tap(kInside);
    ASSERT_EQ(EventSystem::Instance().currentSelectedGameObject(), &button->gameObject());
    // Takes the hover away and lets the fade settle, so that the selected colour is what the
    // button returns to after the flash.
    Move(kOutside);
    Frame(10);
    Input::InjectKeyDown(KeyCode::Return);
    Frame();
    // One click came from the tap that selected the button, the second from the Return key.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->targetGraphic->tint(), button->colors.pressed);
    Frame(15);  // the flash lasts one fade time, then fades back over another
    EXPECT_NEAR(button->targetGraphic->tint().r, button->colors.selected.r, 1e-4f);
    // Pressing the background (not selectable) clears the selection.
    Tap({700, 500});
    EXPECT_EQ(EventSystem::Instance().currentSelectedGameObject(), nullptr);
}

TEST_F(ButtonTest, EventTriggerCallbacksCanBeAddedAndRemoved) {
    auto* icon = MakePanel("Icon", canvas, {400, 100}, {50, 50});
    auto* trigger = icon->gameObject().AddComponent<EventTrigger>();
    int enters = 0, downs = 0;
    // The token identifies this one callback for Remove; the other is later dropped with RemoveAll
    // and needs none.
    const auto token = trigger->Add(PointerEventType::PointerEnter, [&](const PointerEvent&) { ++enters; });
    trigger->Add(PointerEventType::PointerDown, [&](const PointerEvent&) { ++downs; });
    Move({425, 125});
    // The pointer is already over the icon, so the tap adds a press but no second enter.
    Tap({425, 125});
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(downs, 1);
    trigger->Remove(PointerEventType::PointerEnter, token);
    Move(kOutside);
    Move({425, 125});
    EXPECT_EQ(enters, 1);
    trigger->RemoveAll(PointerEventType::PointerDown);
    Tap({425, 125});
    EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace engine::test
