#include "ui/LoadingWindow.h"

#include <algorithm>
#include <any>

#include "data/Language.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/keys/LocalSave.h"
#include "framework/messages/Send.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// The progress argument, as a float or a double; nothing for anything else.
bool ReadProgress(const Brisk::BroadcastArgs& args, float& out) {
    if (args.empty()) return false;
    if (const float* f = std::any_cast<float>(&args[0])) {
        out = *f;
        return true;
    }
    if (const double* d = std::any_cast<double>(&args[0])) {
        out = static_cast<float>(*d);
        return true;
    }
    return false;
}

void ShowBar(engine::Image* bar, bool shown) {
    engine::Transform* holder = bar->transform().parent();
    (holder ? holder->gameObject() : bar->gameObject()).SetActive(shown);
}
}  // namespace

void LoadingWindow::LoadFields(const engine::FieldReader& fields) {
    mProgress = fields.ComponentRef<engine::Image>("mProgress");
}

void LoadingWindow::InitCtrl() {
    ApplyStartLanguage();
    BindTermTexts(gameObject());
    if (!mProgress) return;
    // A template cannot name the image kind: "type" is taken by the component's own type.
    mProgress->type = engine::ImageType::Filled;
    mProgress->fillMethod = engine::FillMethod::Horizontal;
    mProgress->fillAmount = 0.f;
    ShowBar(mProgress, false);
}

// A stored name the table no longer knows is dropped for the desktop's language.
void LoadingWindow::ApplyStartLanguage() {
    const std::string stored = Brisk::LocalSave::GetString("Global_Lauguage");
    if (!engine::Localization::SetCurrentLanguage(Language::StartLanguage(stored, m_zh, m_en)))
        engine::Localization::SetCurrentLanguage(Language::StartLanguage("", m_zh, m_en));
}

void LoadingWindow::InitMsg() {
    Brisk::Send::RegisterMsg(Brisk::SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::ClearMsg() {
    Brisk::Send::UnregisterMsg(Brisk::SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::OnLoadingProgress(const Brisk::BroadcastArgs& args) {
    float progress = 0.f;
    if (!ReadProgress(args, progress)) return;
    mLastProgress = std::clamp(progress, 0.f, 1.f);
    if (!mProgress) return;
    ShowBar(mProgress, true);
    mProgress->fillAmount = mLastProgress;
}

}  // namespace Kiln
