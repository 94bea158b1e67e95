#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

/// An engine with the UI installed, a screen of a chosen size and helpers to build panels and
/// to press, move and release the pointer frame by frame.
class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    bool drawn = true;  // the frame builds the draw list, as in a window

    void SetUp() override {
        Time::Reset();
        Input::Reset();
        EventSystem::Instance().Reset();
        Screen::SetSize(800, 600);
        engine = std::make_unique<Engine>();
        UiSystem::Install(*engine, drawn);
    }
    void TearDown() override {
        engine.reset();
        Input::Reset();
        EventSystem::Instance().Reset();
        Time::Reset();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    /// An overlay canvas where one canvas unit is one pixel.
    Canvas* MakePixelCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        RectTransform* rect = RectTransform::Create(name);
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceOverlay;
        canvas->sortingOrder = sortingOrder;
        auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ConstantPixelSize;
        rect->gameObject().layer = 5;
        return canvas;
    }

    /// A panel anchored at its parent's bottom-left corner: `min` and `size` in canvas units.
    static RectTransform* MakeRect(const std::string& name, Component* parent, Vec2 min, Vec2 size) {
        RectTransform* rect = RectTransform::Create(name, &parent->transform());
        rect->gameObject().layer = parent->gameObject().layer;
        rect->SetAnchors(Vec2(0.f), Vec2(0.f));
        rect->SetPivot(Vec2(0.f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(min);
        return rect;
    }
    static Image* MakePanel(const std::string& name, Component* parent, Vec2 min, Vec2 size) {
        return MakeRect(name, parent, min, size)->gameObject().AddComponent<Image>();
    }

public:
    void Frame(int count = 1) { engine->RunFrames(count, kFrame); }
    void Down(Vec2 p) {
        Input::InjectPointerMove(p.x, p.y);
        Input::InjectPointerDown(p.x, p.y);
        Frame();
    }
    void Move(Vec2 p) {
        Input::InjectPointerMove(p.x, p.y);
        Frame();
    }
    void Up(Vec2 p) {
        Input::InjectPointerMove(p.x, p.y);
        Input::InjectPointerUp(p.x, p.y);
        Frame();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void DragPointer(Vec2 from, Vec2 to, int steps = 10, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        if (release) Up(to);
    }

    std::unique_ptr<Engine> engine;
};

}  // namespace engine::test
