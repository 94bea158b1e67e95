/*
 * Parses a window template from JSON, instantiates it and then uses the copy as a player would.
 * Component fields are read back first, then a frame runs, and a tap travels from injected input
 * through the event system to the button's click handler. The fixture supplies the 800 x 600
 * screen and the installed UI.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// The button hangs from the bottom-right corner, 100 x 40 units, moved 10 left and 10 up. At scale
// 2 its right edge is 800 - 20 = 780, its left 780 - 200 = 580, and it reaches from y 20 to 20 +
// 80 = 100. The label stretches over all of it, so raycastTarget must be false for the button to
// get the tap.
constexpr const char* kWindow = R"({
  "name": "Window",
  "layer": 5,
  "components": [
    { "type": "RectTransform" },
    { "type": "Canvas", "renderMode": "Overlay", "sortingOrder": 3 },
    { "type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2 }
  ],
  "children": [ {
    "name": "BtnOk",
    "layer": 5,
    "components": [
      { "type": "RectTransform", "anchorMin": [1, 0, 0], "anchorMax": [1, 0, 0], "pivot": [1, 0, 0],
        "sizeDelta": [100, 40, 0], "anchoredPosition": [-10, 10, 0] },
      { "type": "Image", "color": "#3080FF", "cornerRadius": 12 },
      { "type": "Button", "fadeDuration": 0 }
    ],
    "children": [ { "name": "Label", "layer": 5, "components": [
      { "type": "RectTransform", "anchorMin": [0, 0, 0], "anchorMax": [1, 1, 0], "sizeDelta": [0, 0, 0] },
      { "type": "Text", "text": "<color=#FFFF00>OK</color>", "fontSize": 24, "alignment": "MiddleCenter",
        "raycastTarget": false }
    ] } ]
  } ]
})";

using UiTemplateTest = UiFixture;

TEST_F(UiTemplateTest, TemplatesBuildWorkingWindowsByTypeName) {
    std::string error;
    const std::optional<Template> window = ParseTemplate(kWindow, "Window", error);
    // Parsing reports failure through an empty optional plus error, so this must hold before the
    // template is dereferenced.
    ASSERT_TRUE(window) << error;
    GameObject* copy = Instantiate(&*window);
    ASSERT_NE(copy, nullptr);
    Transform* ok = copy->transform().Find("BtnOk");
    ASSERT_NE(ok, nullptr);
    auto* button = ok->gameObject().GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(copy->GetComponent<Canvas>()->sortingOrder, 3);
    EXPECT_EQ(ok->gameObject().GetComponent<Image>()->cornerRadius, 12.f);
    EXPECT_EQ(ok->Find("Label")->gameObject().GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
    int clicks = 0;
    button->onClick.Connect([&] { ++clicks; });
    Frame();
    // Two pixels per unit on an 800 x 600 screen: the button sits 20 pixels in from the bottom-right.
    EXPECT_EQ(ok->gameObject().GetComponent<RectTransform>()->screenRect(), (UiRect{{580, 20}, {780, 100}}));
    Tap({700, 60});  // on the label, which lets the touch through to the button
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
