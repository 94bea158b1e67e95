/*
 * Tests a slider and a text field by building each from bare rectangles, sending it input and
 * reading its value or text back. Input is injected first and takes effect in the frame that
 * follows, while values set from code apply at once. Listeners collect the reported changes, which
 * shows when a control notifies and when it stays silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

class ControlsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakePixelCanvas();
    }
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    // A 0..10 slider over x 100..300 whose fill area is the whole slider.
    RectTransform* area = MakeRect("Slider", canvas, {100, 100}, {200, 20});
    area->gameObject().AddComponent<Image>();
    auto* slider = area->gameObject().AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create("Fill", &area->transform());
    // With no size of its own the fill is as large as its anchors span, so the slider can size it
    // through them.
    fill->SetSizeDelta(Vec2(0.f));
    // Keeps the fill from catching the pointer in place of the slider beneath it.
    fill->gameObject().AddComponent<Image>()->raycastTarget = false;
    slider->fillRect = fill;
    slider->maxValue = 10.f;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Connect([&](float v) { values.push_back(v); });
    Frame();

    // (176 - 100) / 200 is 0.38, which is 3.8 on the 0 to 10 scale.
    Down({176, 110});  // 38% along: rounds to 4
    EXPECT_EQ(slider->value(), 4.f);
    DragPointer({176, 110}, {400, 110}, 5);  // past the end clamps
    EXPECT_EQ(slider->value(), 10.f);
    EXPECT_EQ(values.front(), 4.f);
    EXPECT_EQ(values.back(), 10.f);
    slider->SetValue(2.5f);  // whole numbers: 2.5 rounds to 3 (away from zero)
    EXPECT_EQ(slider->value(), 3.f);
    // Screen rectangles are brought up to date by layout, not by SetValue. At 3 of 10 the fill
    // covers 60 of 200 units, so it ends at x 160.
    UiSystem::Instance().Layout();
    EXPECT_EQ(fill->screenRect(), (UiRect{{100, 100}, {160, 120}}));
    slider->SetValueWithoutNotify(8.f);
    // The last reported value is still the 3 from SetValue, so the change to 8 went unreported.
    EXPECT_EQ(values.back(), 3.f);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileSelected) {
    RectTransform* box = MakeRect("Input", canvas, {100, 100}, {300, 40});
    box->gameObject().AddComponent<Image>();
    auto* field = box->gameObject().AddComponent<InputField>();
    RectTransform* label = RectTransform::Create("Text", &box->transform());
    label->Stretch();
    field->textComponent = label->gameObject().AddComponent<Text>();
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& s) { ended.push_back(s); });
    Frame();

    // Text typed without focus is discarded, not kept for later: it does not turn up after the tap
    // either.
    Input::InjectText("ignored");  // not focused yet
    Frame();
    EXPECT_EQ(field->text(), "");
    Tap({150, 120});
    ASSERT_TRUE(field->isFocused());
    ASSERT_NE(field->caret(), nullptr);
    Input::InjectText("ab金币");
    Frame();
    EXPECT_EQ(field->text(), "ab金币");
    EXPECT_EQ(field->textComponent->text(), "ab金币");
    Input::InjectKeyDown(KeyCode::Backspace);  // removes the whole last code point
    Frame();
    EXPECT_EQ(field->text(), "ab金");
    Input::InjectKeyUp(KeyCode::Backspace);
    Input::InjectKeyDown(KeyCode::Home);
    // Home is applied before the text of the same frame, so typing goes in at the front. Three
    // code points are present and the limit is 6, so "<x>" fits and "yz" is dropped.
    Input::InjectText("<x>yz");  // six code points at most
    Frame();
    EXPECT_EQ(field->text(), "<x>ab金");
    EXPECT_EQ(field->caretPosition(), 3u);
    // Return ends the edit: focus goes, the listener gets the final text once and the caret object
    // is hidden.
    Input::InjectKeyDown(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"<x>ab金"}));
    EXPECT_FALSE(field->caret()->gameObject().activeSelf());
}

TEST_F(ControlsTest, NumberFieldDropsOtherCharacters) {
    auto* field = MakeRect("Input", canvas, {0, 0}, {100, 40})->gameObject().AddComponent<InputField>();
    field->contentType = InputContentType::IntegerNumber;
    Frame();
    // Focus comes from the event system here, so no image or tap is needed.
    EventSystem::Instance().SetSelectedGameObject(&field->gameObject());
    // The letter and the point are dropped one by one and the rest is kept, which joins 12 and 5.
    Input::InjectText("-12a.5");
    Frame();
    EXPECT_EQ(field->text(), "-125");
}

}  // namespace
}  // namespace engine::test
