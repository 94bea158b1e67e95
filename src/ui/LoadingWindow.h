#pragma once

#include <string>

#include "framework/messages/BroadcastCallBack.h"
#include "ui/BaseWindowWrapper.h"

namespace engine {
class Image;
}

namespace Kiln {

/// The loading screen the launch opens first. It also sets the language the run starts in: the
/// player's stored choice, or on a first start the desktop's (m_zh for a Chinese locale, m_en else).
class LoadingWindow : public Brisk::BaseWindowWrapper<LoadingWindow> {
public:
    std::string m_zh = "Chinese";
    std::string m_en = "English";
    /// Filled to the last LoadingProgress (0..1); its bar stays hidden until one arrives.
    engine::Image* mProgress = nullptr;
    float mLastProgress = 0.f;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    void ApplyStartLanguage();
    void OnLoadingProgress(const Brisk::BroadcastArgs& args);
};

}  // namespace Kiln
