/*
 * Checks the Util helpers that format text and drive UI and animation components. Except for the
 * formatting test, which needs no engine, each test makes its components with Make, calls a helper
 * and reads the component's fields or recorded calls. Many helpers are also called with null,
 * which they must accept, since a control may be absent from a template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureImage.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {

using Brisk::Util;
using engine::GameObject;

class UtilUiTest : public ::testing::Test {
protected:
    // Puts the component on a new object of its own. A test that needs a second component on the
    // same object adds it through gameObject().
    template <class T>
    T* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    engine::Engine mEngine;
};

// Doubled braces turn into single ones and are not read as placeholders, so {{0}} becomes {0}.
// With two arguments {2} has no value and stays as written, as do names, empty braces and an
// unclosed brace.
TEST(UtilFormatTest, PlaceholdersTakeTheirArgumentsAndOddOnesStayAsWritten) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} of {1}", "a of b"}, {"{1}{0}{1}", "bab"},   {"{{0}} {0}", "{0} a"}, {"{2} {0}", "{2} a"},
        {"{x} {}", "{x} {}"},     {"open {0", "open {0"}, {"}}{{", "}{"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::Format(c.format, {"a", "b"}), c.expected) << c.format;
}

TEST_F(UtilUiTest, SetTextWritesNumbersAndDatesInTheGamesTextForm) {
    engine::Text* text = Make<engine::Text>("Label");
    Util::SetText(text, "{0}/S {1} {2}", 1.5, 7, std::string("x"));
    EXPECT_EQ(text->text(), "1.5/S 7 x");
    // Has to be written from the float itself: widened to double, 0.1f is 0.10000000149 and could
    // print with those digits.
    Util::SetText(text, 0.1f);
    EXPECT_EQ(text->text(), "0.1");
    Util::SetText(text, 20.f);
    EXPECT_EQ(text->text(), "20");
    // Month and day are written without leading zeros.
    Util::SetText(text, std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                                    std::chrono::day{7}});
    EXPECT_EQ(text->text(), "2024-3-7");
    // Without arguments the text is not a format: braces stay.
    Util::SetText(text, "{{0}}");
    EXPECT_EQ(text->text(), "{{0}}");
    Util::SetText(nullptr, "{0}", 1);  // a control the template left out
}

// The setters run one after another on the same image, so the alpha of 0.9 must survive SetRGB,
// just as the colour must survive SetAlpha.
TEST_F(UtilUiTest, ColourSettersChangeOnlyWhatTheyName) {
    engine::Image* image = Make<engine::Image>("Panel");
    image->color = {0.1f, 0.2f, 0.3f, 0.4f};
    Util::SetAlpha(image, 0.9f);
    EXPECT_EQ(image->color, glm::vec4(0.1f, 0.2f, 0.3f, 0.9f));
    Util::SetRGB(image, {1.f, 0.5f, 0.f});
    EXPECT_EQ(image->color, glm::vec4(1.f, 0.5f, 0.f, 0.9f));
    engine::Text* text = Make<engine::Text>("Label");
    Util::SetColor(text, {0.f, 1.f, 0.f, 0.5f});
    EXPECT_EQ(text->color, glm::vec4(0.f, 1.f, 0.f, 0.5f));
    Util::SetAlpha(nullptr, 1.f);
    Util::SetRGB(nullptr, {});
    Util::SetColor(nullptr, {});
}

TEST_F(UtilUiTest, SetSpritePaintsTheButtonsTargetImageElseItsOwn) {
    // The image stays empty, because the test compares only its address.
    const engine::TextureImage pictureImage;
    const engine::TextureImage* picture = &pictureImage;
    engine::Button* own = Make<engine::Button>("Own");
    engine::Image* ownImage = own->gameObject().AddComponent<engine::Image>();
    Util::SetSprite(own, picture);
    EXPECT_EQ(ownImage->sprite, picture);

    engine::Button* targeted = Make<engine::Button>("Targeted");
    engine::Image* sideImage = targeted->gameObject().AddComponent<engine::Image>();
    engine::Image* target = Make<engine::Image>("Icon");
    // The button now has an Image beside it and a target elsewhere. The target wins, and the
    // neighbouring image must stay untouched.
    targeted->targetGraphic = target;
    Util::SetSprite(targeted, picture);
    EXPECT_EQ(target->sprite, picture);
    EXPECT_EQ(sideImage->sprite, nullptr);
}

TEST_F(UtilUiTest, ListenersAreAddedPerEventKindAndRemovedByToken) {
    auto* trigger = Make<engine::EventTrigger>("Trigger");
    std::vector<std::string> calls;
    // The token is kept because RemoveListener needs it together with the event kind. The
    // PointerUp token is dropped, as that listener is never removed.
    const auto down = Util::AddListener(trigger, engine::PointerEventType::PointerDown,
                                        [&](const engine::PointerEvent&) { calls.push_back("down"); });
    Util::AddListener(trigger, engine::PointerEventType::PointerUp,
                      [&](const engine::PointerEvent&) { calls.push_back("up"); });
    trigger->OnPointerDown({});
    trigger->OnPointerUp({});
    Util::RemoveListener(trigger, engine::PointerEventType::PointerDown, down);
    // The listener is gone, so this call must add no third entry.
    trigger->OnPointerDown({});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(trigger->Has(engine::PointerEventType::PointerDown));
    EXPECT_TRUE(trigger->Has(engine::PointerEventType::PointerUp));
    // Without a trigger nothing is registered, and 0 is returned in place of a token.
    EXPECT_EQ(Util::AddListener(nullptr, engine::PointerEventType::PointerUp, {}), 0u);
}

TEST_F(UtilUiTest, SeekPosFreezesTheClipAtATime) {
    auto* animation = Make<engine::Animation>("Door");
    for (const char* name : {"Open", "Close"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 2.f;
        // Opposite directions let the position tell which clip was applied: Open moves to x = 4 in
        // two seconds, Close to x = -4.
        const float sign = std::string(name) == "Open" ? 1.f : -1.f;
        clip->curves.push_back({"",
                                engine::AnimProperty::LocalPosition,
                                {{0.f, engine::Vec3(0.f)}, {2.f, engine::Vec3(sign * 4.f, 0.f, 0.f)}}});
        animation->AddClip(std::move(clip));
    }
    struct Case {
        const char* clip;  // "" the default clip (the first added)
        float pos;
        float x;
    };
    // Both clips move two units a second, so 0.5 s into Open gives 1 and 1 s into Close gives -2.
    // A negative time means the end of the clip, and 9 is held at its length of 2 s.
    const Case cases[] = {{"", 0.5f, 1.f}, {"", -1.f, 4.f}, {"Close", 1.f, -2.f}, {"Close", 9.f, -4.f}};
    for (const Case& c : cases) {
        // Each case starts with Close playing, so SeekPos must replace a running clip and also
        // stop it.
        animation->Play("Close");
        EXPECT_TRUE(*c.clip ? Util::SeekPos(animation, c.clip, c.pos) : Util::SeekPos(animation, c.pos));
        mEngine.RunFrames(3, 0.1f);  // frozen: later frames do not move it
        EXPECT_FLOAT_EQ(animation->transform().localPosition().x, c.x) << c.clip << " " << c.pos;
        EXPECT_FALSE(animation->IsPlaying());
    }
    // An unknown clip and a missing animation are reported as false.
    EXPECT_FALSE(Util::SeekPos(animation, "Missing", 0.f));
    EXPECT_FALSE(Util::SeekPos(nullptr, 0.f));
}

}  // namespace
