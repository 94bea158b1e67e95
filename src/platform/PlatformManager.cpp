#include "platform/PlatformManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/VideoBox.h"

namespace Brisk {

namespace {
constexpr const char* kAgreeKey = "agreeUserAgreement";
constexpr int kUILayer = 5;
// Above every canvas of the game, so the platform's dialogs and ads cover everything.
constexpr int kOverlaySortingOrder = 32767;
constexpr engine::Vec2 kReferenceResolution{750.f, 1350.f};

// The instance lives in the scene once one exists; before that this slot owns it.
struct InstanceSlot {
    PlatformManager* live = nullptr;
    std::unique_ptr<PlatformManager> unattached;
};
// Never destroyed: an instance still unattached at exit must not outlive the log it listens to.
InstanceSlot& Slot() {
    static auto* slot = new InstanceSlot;
    return *slot;
}
}  // namespace

PlatformManager& PlatformManager::Instance() {
    InstanceSlot& slot = Slot();
    if (!slot.live) {
        slot.unattached = std::make_unique<PlatformManager>();
        slot.live = slot.unattached.get();
    }
    if (slot.unattached && engine::Scene::Active())
        engine::GameObject::Create("PlatformManager")->AddComponent(std::move(slot.unattached));
    return *slot.live;
}

bool PlatformManager::HasInstance() {
    return Slot().live != nullptr;
}

void PlatformManager::ResetInstance() {
    InstanceSlot& slot = Slot();
    PlatformManager* live = std::exchange(slot.live, nullptr);
    if (slot.unattached) {
        slot.unattached.reset();
        return;
    }
    if (live) engine::GameObject::Destroy(&live->gameObject());
}

PlatformManager::PlatformManager()
    : adapter(std::make_unique<AdapterBase>()), mMainThread(std::this_thread::get_id()) {
    mLogToken = engine::Log::OnMessage().Connect(
        [this](engine::LogType type, const std::string& text) { HandleLog(text, {}, type); });
}

PlatformManager::~PlatformManager() {
    engine::Log::OnMessage().Disconnect(mLogToken);
    if (Slot().live == this) Slot().live = nullptr;
}

void PlatformManager::SetAdapter(std::unique_ptr<AdapterBase> next) {
    if (next) adapter = std::move(next);
}

void PlatformManager::Awake() {
    // The dialogs and the boxes are templates made of UI controls.
    engine::RegisterUiComponentTypes();
    engine::ComponentRegistry::Register<VideoBox>("VideoBox");
    CreateCanvas();
}

void PlatformManager::CreateCanvas() {
    engine::RectTransform* rect = engine::RectTransform::Create("PlatformCanvas", &transform());
    rect->gameObject().layer = kUILayer;
    canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kOverlaySortingOrder;
    auto* scaler = rect->gameObject().AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
}

void PlatformManager::OnDestroy() {
    if (Slot().live == this) Slot().live = nullptr;
}

// Allocates nothing unless an ad is due: the tables are walked in place.
void PlatformManager::Update() {
    if (!running) return;
    const float previous = time;
    time += engine::Time::DeltaTime();
    FireTimedAds(previous, time);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) adapter->exitGame();
    adapter->update();
}

void PlatformManager::OnApplicationQuit() {
    engine::Log::Info("Application is quitting");
    adapter->onApplicationQuit();
}

void PlatformManager::pause() {
    running = false;
    adapter->pause();
}

void PlatformManager::resume() {
    running = true;
    adapter->resume();
}

const char* PlatformManager::PrivacyPromptText() {
    return "Kiln keeps your progress on this device and shows ads to pay for the game. "
           "Do you accept the privacy terms?";
}

bool PlatformManager::IsAgreed() const {
    return engine::SettingsStore::Instance().GetInt(kAgreeKey, 0) == 1;
}

void PlatformManager::Answer(bool agreed) {
    if (agreed) {
        agreeAgreement();
        engine::Log::Info("Privacy terms accepted");
        return;
    }
    engine::Log::Info("Privacy terms refused; quitting");
    engine::Application::Quit();
}

}  // namespace Brisk
