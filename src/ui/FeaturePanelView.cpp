/*
 * Turns the registered feature entries into buttons and keeps them current by polling. Update lays
 * them out again as soon as the screen or the bottom panel changes, and at a fixed period runs
 * Refresh, which rebuilds if needed, then lays out, then updates the red points. The rebuild has
 * to come first, since the other two steps work on the button list it leaves. Red points match
 * buttons to entries by index, while taps find their entry by name.
 */
#include "ui/FeaturePanelView.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FeaturePanel.h"
#include "ui/MainBottomView.h"
#include "ui/RefTextures.h"
#include "ui/TzButton.h"

namespace Kiln {

namespace {
constexpr const char* kButtonTemplate = "UI/FeatureBtn";

// A null parent gives null, so lookups can be chained: a button without a red point simply has no
// count text either.
engine::GameObject* Child(engine::GameObject* parent, std::string_view path) {
    engine::Transform* t = parent ? parent->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// One line in the button's width: a long name ("Achievements") is set smaller, never cut.
void SetLabel(engine::GameObject& label, const std::string& text) {
    auto* shown = label.GetComponent<engine::Text>();
    const auto* rect = label.GetComponent<engine::RectTransform>();
    if (!shown) return;
    shown->SetText(text);
    const float room = rect ? rect->rect().width() : 0.f;
    const float need = shown->preferredWidth();
    // A label needing 150 units in a room of 100 goes from size 24 to 16. The size is scaled in
    // place, so this must run on a freshly instantiated label; repeated runs would start from the
    // already reduced size.
    if (room > 0.f && need > room) shown->fontSize *= room / need;
}

void OpenEntry(const std::string& name) {
    // Looked up at the tap: a relaunch replaces the entries' handlers.
    for (const FeatureEntry& entry : FeaturePanel::Entries())
        if (entry.name == name && entry.open) entry.open();
}
}  // namespace

void FeaturePanelView::Awake() {
    // The template position has to be read before the first Refresh, because Layout moves the
    // panel on a tall screen and returns it to mHome on a wide one.
    if (const auto* panel = engine::RectTransform::Of(transform())) mHome = panel->anchoredPosition();
    Refresh();
}

void FeaturePanelView::Update() {
    // A turned or resized screen re-lays the buttons at once, not at the next refresh.
    if (ScreenSize() != mLaidOutFor || BottomPanelTop() != mLaidOutAbove) Layout();
    // Unscaled time keeps the refresh going while game time is slowed or stopped.
    mSinceRefresh += engine::Time::UnscaledDeltaTime();
    if (mSinceRefresh < kRefreshPeriod) return;
    mSinceRefresh = 0.f;
    Refresh();
}

void FeaturePanelView::Refresh() {
    // The labels follow a change of language at the next refresh.
    if (EntriesChanged() || mLabelsLanguage != engine::Localization::CurrentLanguage()) Rebuild();
    Layout();
    RefreshRedPoints();
}

engine::GameObject* FeaturePanelView::Button(const std::string& name) const {
    for (const Built& built : mButtons)
        if (built.name == name) return built.object;
    return nullptr;
}

// Compares names in order, so a new icon or label term under an unchanged name does not cause a
// rebuild. An entry whose button could not be built leaves the sizes different, and the next
// refresh tries again.
bool FeaturePanelView::EntriesChanged() const {
    const auto& entries = FeaturePanel::Entries();
    if (entries.size() != mButtons.size()) return true;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name != mButtons[i].name) return true;
    return false;
}

void FeaturePanelView::Rebuild() {
    mLabelsLanguage = engine::Localization::CurrentLanguage();
    for (Built& built : mButtons)
        engine::GameObject::Destroy(built.object);
    mButtons.clear();
    for (std::size_t i = 0; i < FeaturePanel::Entries().size(); ++i) {
        Built built = Build(i);
        if (built.object) mButtons.push_back(built);
    }
}

FeaturePanelView::Built FeaturePanelView::Build(std::size_t index) {
    const FeatureEntry& entry = FeaturePanel::Entries()[index];
    Built built{entry.name};
    built.object = engine::Instantiate(engine::Resources::LoadTemplate(kButtonTemplate), &transform());
    // Rebuild leaves out a result without an object, which is why Layout can use the object of
    // each stored button unchecked.
    if (!built.object) return built;
    built.object->name = entry.name;
    if (engine::GameObject* label = Child(built.object, "Label"))
        SetLabel(*label, engine::Localization::Translate(entry.termKey));
    engine::GameObject* icon = Child(built.object, "Icon");
    const engine::TextureImage* picture = entry.icon.empty() ? nullptr : ResourcePicture(entry.icon);
    if (icon && icon->GetComponent<engine::Image>()) icon->GetComponent<engine::Image>()->sprite = picture;
    // With no picture the icon object is hidden, so no blank image is left beside the label.
    if (icon) icon->SetActive(picture != nullptr);
    built.redPoint = Child(built.object, "RedPoint");
    if (auto* count = Child(built.redPoint, "Text")) built.redCount = count->GetComponent<engine::Text>();
    if (auto* button = built.object->GetComponent<Brisk::TzButton>())
        button->onClick.Connect([name = entry.name] { OpenEntry(name); });
    return built;
}

engine::Vec2 FeaturePanelView::ScreenSize() const {
    const auto* panel = engine::RectTransform::Of(transform());
    const engine::RectTransform* screen = panel ? panel->parentRect() : nullptr;
    return screen ? screen->size() : engine::Vec2(0.f);
}

float FeaturePanelView::TallRowRoom() const {
    const auto* panel = engine::RectTransform::Of(transform());
    return panel ? kGapAboveBottom + panel->sizeDelta().y : 0.f;
}

float FeaturePanelView::BottomPanelTop() {
    engine::Transform* window = transform().parent();
    const auto* screen = window ? engine::RectTransform::Of(*window) : nullptr;
    if (!mBottomPanel && window)
        if (const auto* view = window->gameObject().GetComponentInChildren<MainBottomView>(true))
            mBottomPanel = engine::RectTransform::Of(view->transform());
    if (!mBottomPanel || !screen || screen->screenScale().y <= 0.f) return 0.f;
    // Screen pixels are converted to canvas units: a panel top 300 pixels above the window's
    // bottom edge at scale 2 gives 150. The check above keeps the scale positive, and its 0 tells
    // Layout to leave the panel where it is.
    return (mBottomPanel->screenRect().max.y - screen->screenRect().min.y) / screen->screenScale().y;
}

void FeaturePanelView::Layout() {
    // Both measurements are stored so that Update can tell when they change; without this it would
    // lay out again on every frame.
    mLaidOutFor = ScreenSize();
    mLaidOutAbove = BottomPanelTop();
    const engine::Vec2 size = mLaidOutFor;
    const bool tall = size.y > size.x;
    // One row on a tall screen, just above the bottom panel, where a board fitted to the width
    // leaves room (the top right holds the coin window there); rows of kWideRowLength on a wide
    // one, left of the board and above the ball chip and the balls-info button.
    if (auto* panel = engine::RectTransform::Of(transform()); panel && mLaidOutAbove > 0.f) {
        const float rowTop = mLaidOutAbove + TallRowRoom();
        // rowTop is measured up from the bottom edge, the anchored position down from the top.
        // With a height of 1920, a bottom panel top at 300 and a room of 100, y becomes 400 - 1920
        // = -1520.
        panel->SetAnchoredPosition(tall ? engine::Vec2(mHome.x, rowTop - size.y) : mHome);
    }
    // Without buttons this is 0 on a tall screen, but the loop that divides by it then never runs.
    const std::size_t perRow = tall ? mButtons.size() : kWideRowLength;
    for (std::size_t i = 0; i < mButtons.size(); ++i) {
        auto* rect = mButtons[i].object->GetComponent<engine::RectTransform>();
        const auto column = static_cast<float>(i % perRow), row = static_cast<float>(i / perRow);
        // On a wide screen button 4 falls in column 1 of row 1, at (118, -84).
        if (rect) rect->SetAnchoredPosition({column * kRowPitch, -row * kColumnPitch});
    }
}

void FeaturePanelView::RefreshRedPoints() {
    const auto& entries = FeaturePanel::Entries();
    for (std::size_t i = 0; i < mButtons.size() && i < entries.size(); ++i) {
        const Built& built = mButtons[i];
        const int count = entries[i].completable ? entries[i].completable() : 0;
        if (built.redPoint && built.redPoint->activeSelf() != (count > 0))
            built.redPoint->SetActive(count > 0);
        // At zero the text keeps its old number, which is hidden along with the red point that
        // holds it.
        if (built.redCount && count > 0) built.redCount->SetText(std::to_string(count));
    }
}

}  // namespace Kiln
