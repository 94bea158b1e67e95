/*
 * Compares the placing done by an undrawn frame with the result of a full layout. Each case
 * rebuilds the same small tree, applies one change, runs a frame and copies the places of the
 * elements. A full layout then runs over the same objects, and the copies must equal what it
 * leaves behind. The copies have to be taken before that layout, because it writes to the elements
 * being compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"

namespace engine::test {
namespace {

// A headless frame places only what changed. Whatever the change, every element must end up
// exactly where a full layout puts it: a window stretched with margins, a row pinned to its
// top-right corner, an icon centred in the row, and a popup with a label.
class PlaceAllTest : public UiFixture {
protected:
    // Must be set before the base SetUp and the frame at the end, which leaves the tree settled so
    // that the change in a case is the only thing left to place.
    void SetUp() override {
        drawn = false;  // the frame places, as a headless run does
        UiFixture::SetUp();
        canvas = MakePixelCanvas();
        window = RectTransform::Create("Window", &canvas->transform());
        window->Stretch();
        window->SetSizeDelta({-40, -40});
        row = RectTransform::Create("Row", &window->transform());
        row->SetAnchors({1, 1}, {1, 1});
        row->SetPivot({1, 1});
        row->SetSizeDelta({200, 50});
        row->SetAnchoredPosition({-10, -10});
        icon = RectTransform::Create("Icon", &row->transform());
        icon->SetSizeDelta({20, 20});
        popup = MakeRect("Popup", window, {100, 100}, {300, 200});
        label = RectTransform::Create("Label", &popup->transform());
        label->SetAnchors({0, 1}, {0, 1});
        label->SetSizeDelta({80, 20});
        Frame();
    }

    // The local position is compared along with the screen rectangle, so an element drawn in the
    // right spot with a stale transform still fails. The test adds no tolerance.
    struct Place {
        UiRect screen;
        Vec3 local;
        bool operator==(const Place&) const = default;
    };
    std::vector<RectTransform*> All() const { return {window, row, icon, popup, label}; }
    static Place PlaceOf(const RectTransform* rect) {
        return {rect->screenRect(), rect->transform().localPosition()};
    }

public:
    // Public because the case lambdas live in a class derived from this one and reach the fields
    // through a PlaceAllTest&, which protected access does not allow.
    Canvas* canvas = nullptr;
    RectTransform *window = nullptr, *row = nullptr, *icon = nullptr, *popup = nullptr, *label = nullptr;
};

TEST_F(PlaceAllTest, EveryKindOfChangeEndsWhereAFullLayoutPutsIt) {
    struct Case {
        const char* name;
        // Makes the change and returns the element that must have moved.
        std::function<RectTransform*(PlaceAllTest&)> change;
    };
    const Case cases[] = {
        {"moved on its transform (a tween)",
         [](PlaceAllTest& t) {
             // The row is moved but the icon is returned, so the case fails if the move does not
             // reach the child.
             t.row->transform().SetLocalPosition(t.row->transform().localPosition() + Vec3(5, 7, 0));
             return t.icon;
         }},
        {"anchored position",
         [](PlaceAllTest& t) {
             t.icon->SetAnchoredPosition({3, -4});
             return t.icon;
         }},
        {"parent resized",
         [](PlaceAllTest& t) {
             // This takes 60 off the window's width and 20 off its height. The row follows the
             // window's corner, and the icon two levels down follows the row.
             t.window->SetSizeDelta({-100, -60});
             return t.icon;
         }},
        {"pivot",
         [](PlaceAllTest& t) {
             t.row->SetPivot({0, 0});
             return t.icon;
         }},
        {"anchors",
         [](PlaceAllTest& t) {
             t.row->SetAnchors({0, 0}, {0, 0});
             return t.row;
         }},
        {"parent scaled",
         [](PlaceAllTest& t) {
             t.window->transform().SetLocalScale({0.5f, 0.5f, 1.f});
             return t.label;
         }},
        {"re-parented",
         [](PlaceAllTest& t) {
             // With false the world position is not preserved: the icon keeps its layout values
             // and is centred in the popup instead of the row.
             t.icon->transform().SetParent(&t.popup->transform(), false);
             return t.icon;
         }},
        {"screen resized",
         [](PlaceAllTest& t) {
             Screen::SetSize(1000, 700);
             return t.row;
         }},
        {"shown again after its parent moved",
         [](PlaceAllTest& t) {
             // The frame after hiding and the one after the resize matter: the window is placed
             // while the popup is inactive, so the popup has to catch up once shown, although
             // nothing on it changed.
             t.popup->gameObject().SetActive(false);
             t.Frame();
             t.window->SetSizeDelta({-80, -80});
             t.Frame();
             t.popup->gameObject().SetActive(true);
             return t.label;
         }},
        {"changed while hidden",
         [](PlaceAllTest& t) {
             // Here the change is on the hidden element itself and must not be forgotten by the
             // frame that runs before it is shown.
             t.popup->gameObject().SetActive(false);
             t.label->SetAnchoredPosition({15, -5});
             t.Frame();
             t.popup->gameObject().SetActive(true);
             return t.label;
         }},
        {"created",
         [](PlaceAllTest& t) {
             RectTransform* badge = RectTransform::Create("Badge", &t.row->transform());
             badge->SetAnchors({1, 0}, {1, 0});
             return badge;
         }},
    };
    // The test framework has already run SetUp once, so each case tears that tree down first; the
    // last tree is left for the framework's own TearDown.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        RectTransform* target = c.change(*this);
        // Read after the change but before the frame. If the target did not differ from this
        // later, agreeing with the full layout would prove nothing.
        const Place before = PlaceOf(target);
        Frame();
        std::vector<RectTransform*> all = All();
        // A created badge is not in All(), so the target is added at the end. For other cases it
        // is listed twice, which does no harm, and placed.back() is the target either way.
        all.push_back(target);
        std::vector<Place> placed;
        for (const RectTransform* rect : all)
            placed.push_back(PlaceOf(rect));
        EXPECT_FALSE(placed.back() == before) << c.name << ": the change moves " << target->gameObject().name;
        UiSystem::Instance().Layout();
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_TRUE(placed[i] == PlaceOf(all[i])) << c.name << ": " << all[i]->gameObject().name;
    }
}

}  // namespace
}  // namespace engine::test
