#pragma once

#include <cstdint>
#include <string>

#include "engine/core/TypeName.h"
#include "ui/BaseWindow.h"
#include "ui/WindowMgr.h"

namespace Brisk {

/// The usual base of a concrete window: `class SettingsWindow : public BaseWindowWrapper<SettingsWindow>`.
/// Gives typed access to the one window of its class.
template <class T>
class BaseWindowWrapper : public BaseWindow {
public:
    /// The window, created hidden on first use without opening it (so data can be pushed in
    /// before or after opening); nullptr when it cannot be made.
    static T* Instance() {
        // A new manager (a new run in tests, tools) owns new windows: the cached one is stale.
        if (sEpoch != WindowMgr::Epoch()) {
            instance_ = nullptr;
            sEpoch = WindowMgr::Epoch();
        }
        if (!instance_)
            instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(engine::SimpleTypeName<T>()));
        return instance_;
    }
    static void OpenWindow() { WindowMgr::Instance().OpenWindow<T>(); }

    std::string WindowName() const override { return engine::SimpleTypeName<T>(); }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
        BaseWindow::OnDestroy();
    }

private:
    static inline T* instance_ = nullptr;
    static inline std::uint64_t sEpoch = 0;
};

}  // namespace Brisk
