#include "ui/LoadingWindow.h"

#include <algorithm>
#include <any>

#include "data/Language.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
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
    // Every run starts in Chinese, whatever was picked during the last one.
    Language::SetCurrentLanguage(m_zh);
    BindTermTexts(gameObject());
    if (!mProgress) return;
    // A template cannot name the image kind: "type" is taken by the component's own type.
    mProgress->type = engine::ImageType::Filled;
    mProgress->fillMethod = engine::FillMethod::Horizontal;
    mProgress->fillAmount = 0.f;
    ShowBar(mProgress, false);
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
