/*
 * Checks the UI root's four canvases, its single-instance rule and the window pointer cached by
 * each window class, starting from the root and manager that WindowFixture builds. The canvases
 * are read from an array whose order is the expected drawing order, lowest first. The cache test
 * replaces only the manager; the engine and the root stay as they were.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/WindowFixture.h"

namespace Brisk::test {
namespace {

class UIRootTwoDTest : public WindowFixture {};

TEST_F(UIRootTwoDTest, FourLayersDrawInTheirOrderAndReadTheSameInBothShapes) {
    const engine::Canvas* order[] = {mRoot->normalCanvas, mRoot->modalCanvas, mRoot->tipCanvas,
                                     mRoot->systemCanvas};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(order[i], nullptr);
        EXPECT_EQ(order[i]->worldCamera, mRoot->UICamera);
        EXPECT_EQ(order[i]->gameObject().layer, UIRootTwoD::kUILayer);
        if (i > 0) {
            EXPECT_LT(order[i - 1]->sortingOrder, order[i]->sortingOrder);
        }
        const auto* scaler = order[i]->gameObject().GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        // One canvas unit per pixel in a landscape and a portrait window alike.
        EXPECT_FLOAT_EQ(scaler->ScaleFor(1280, 720), 1.f);
        EXPECT_FLOAT_EQ(scaler->ScaleFor(720, 1280), 1.f);
    }
    // Exactly the one bit of the UI layer: a canvas object on another layer would not be drawn by
    // this camera.
    EXPECT_EQ(mRoot->UICamera->cullingMask, 1u << UIRootTwoD::kUILayer);
    EXPECT_NE(engine::Camera::main(), nullptr);
}

TEST_F(UIRootTwoDTest, ASecondRootRemovesItself) {
    engine::LogCapture log;
    EXPECT_EQ(UIRootTwoD::Create(), mRoot);
    auto* second = engine::GameObject::Create("Another")->AddComponent<UIRootTwoD>();
    // No frame runs in between, so the duplicate must already count as destroyed when AddComponent
    // returns.
    EXPECT_TRUE(second->gameObject().IsDestroyed());
    EXPECT_EQ(UIRootTwoD::Instance(), mRoot);
    EXPECT_TRUE(log.Contains("already exists"));
}

TEST_F(UIRootTwoDTest, WindowsCachedByAClassSurviveOnlyTheirOwnManager) {
    AddWindow("Popup", Info({}));
    Popup* first = Popup::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Popup::Instance(), first);
    // A new manager (a new run) owns new windows: the class must not hand out the old one.
    WindowMgr::DestroyInstance();
    // Templates are registered with the current manager, so the new one needs its own entry.
    AddWindow("Popup", Info({}));
    Popup* second = Popup::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

}  // namespace
}  // namespace Brisk::test
