/*
 * Builds the five overlays of the simulated screen as object trees under one canvas root and
 * records each in a map by name. Each builder starts with Begin, which makes the map entry and
 * root object, then adds a card or strip and stores the controls that later code needs. Code that
 * shows or presses panels reaches them through the string keys written here, so a renamed key has
 * to change on both sides. All panels are built once and left inactive; showing one later only
 * activates its root and fills in its state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sim/SimPanels.h"
#include "platform/sim/SimScreenPanel.h"

namespace Brisk {

using engine::Vec2;
namespace P = SimPanels;

namespace {
constexpr float kRadius = 24.f;

/// The panel's root: a backdrop over the whole screen that takes every tap, or a bare holder.
SimScreenPanel& Begin(engine::Transform& root, std::map<std::string, SimScreenPanel>& out,
                      const std::string& name, bool backdrop) {
    // The reference stays valid while later panels are added, because std::map does not move its
    // elements on insertion.
    SimScreenPanel& panel = out[name];
    engine::RectTransform* rect = P::Fill(name, root);
    if (backdrop) P::Paint(rect, P::kBackdrop);
    panel.root = &rect->gameObject();
    return panel;
}

// Shared by the panels that have a titled card. The title is tied to the card's top edge across
// its full width, and the width of -160 makes it that much narrower than the card: 460 units on a
// card of 620. A negative titleY moves it down from the edge.
void Card(SimScreenPanel& panel, engine::RectTransform* card, const std::string& title, float titleY) {
    P::Paint(card, P::kPanel, kRadius);
    panel.card = card;
    panel.labels["Title"] = P::Label(
        P::Rect("Title", card->transform(), Vec2(0.f, 1.f), Vec2(1.f), Vec2(-160.f, 60.f), Vec2(0.f, titleY)),
        title, 34.f);
}

void Rewarded(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    SimScreenPanel& p = Begin(root, out, "Rewarded", true);
    engine::RectTransform* card =
        P::Rect("Card", p.root->transform(), Vec2(0.5f), Vec2(0.5f), Vec2(620.f, 400.f));
    Card(p, card, "Sponsored video", -46.f);
    engine::RectTransform* video =
        P::Rect("Video", card->transform(), Vec2(0.5f), Vec2(0.5f), Vec2(540.f, 168.f), Vec2(0.f, -4.f));
    P::Paint(video, P::kInset, 16.f);
    P::Label(P::Fill("Play", video->transform()), "AD", 72.f);
    // Starts empty because the text depends on the countdown length, which ShowRewarded receives
    // and writes on each showing.
    p.labels["Count"] = P::Label(
        P::Rect("Count", card->transform(), Vec2(0.f), Vec2(1.f, 0.f), Vec2(-40.f, 60.f), Vec2(0.f, 42.f)),
        "", 32.f);
    // ShowInterstitial looks up the same "Close" key on its own panel and uses the result
    // unchecked, so panels with a close button must register it under exactly this name.
    p.buttons["Close"] = P::CloseButton(card->transform());
}

void Interstitial(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    SimScreenPanel& p = Begin(root, out, "Interstitial", true);
    engine::RectTransform* card = P::Fill("Card", p.root->transform(), 40.f);
    Card(p, card, "Advertisement", -56.f);
    P::Label(P::Fill("Body", card->transform(), 120.f), "AD", 120.f);
    p.buttons["Close"] = P::CloseButton(card->transform());
}

void Native(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    // No backdrop here or in Banner: these views share the screen with the game, and a backdrop
    // would take the taps meant for it.
    SimScreenPanel& p = Begin(root, out, "Native", false);
    // The centred position is only a starting value, since ShowView moves the card to the
    // requested placement each time it is shown.
    engine::RectTransform* card =
        P::Rect("Card", p.root->transform(), Vec2(0.5f), Vec2(0.5f), Vec2(600.f, 300.f));
    Card(p, card, "Sponsored", -50.f);
    P::Label(P::Fill("Body", card->transform(), 90.f), "Native ad", 40.f);
    p.buttons["Close"] = P::CloseButton(card->transform());
}

void Banner(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    SimScreenPanel& p = Begin(root, out, "Banner", false);
    engine::RectTransform* strip =
        P::Rect("Strip", p.root->transform(), Vec2(0.f), Vec2(1.f, 0.f), Vec2(0.f, 110.f));
    P::Paint(strip, P::kPanel);
    // The strip takes the card slot, although it is not built by Card, because ShowView passes
    // that slot to Place for banners and native cards alike.
    p.card = strip;
    p.labels["Title"] = P::Label(P::Fill("Title", strip->transform()), "Banner ad", 32.f);
}

void ExitDialog(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    SimScreenPanel& p = Begin(root, out, "ExitDialog", true);
    engine::RectTransform* card =
        P::Rect("Card", p.root->transform(), Vec2(0.5f), Vec2(0.5f), Vec2(560.f, 320.f));
    Card(p, card, "Quit the game?", -90.f);
    p.buttons["Cancel"] = P::TextButton("Cancel", card->transform(), Vec2(-125.f, 48.f), "Cancel", P::kInset);
    // The key and the visible caption differ: code asks for "Confirm" while the player reads
    // "Quit".
    p.buttons["Confirm"] = P::TextButton("Confirm", card->transform(), Vec2(125.f, 48.f), "Quit", P::kAccent);
}
}  // namespace

void BuildSimScreenPanels(engine::Transform& root, std::map<std::string, SimScreenPanel>& out) {
    // The order of these calls sets the draw order, so the exit dialog, built last, lies above any
    // ad. The map cannot supply that order, as it sorts its entries by name.
    Banner(root, out);
    Native(root, out);
    Interstitial(root, out);
    Rewarded(root, out);
    ExitDialog(root, out);
    // Hidden only after everything is built. The active flag of the root is also what shown()
    // reads, so no separate state has to be kept in step.
    for (auto& [name, panel] : out)
        panel.root->SetActive(false);
}

}  // namespace Brisk
