#pragma once

#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Brisk {

/// Which layer canvas a window lives on; later layers draw over earlier ones.
enum class WindowType : std::int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

/// How a window comes in and goes out (the same set serves both directions).
enum class OpenAnimType : std::int32_t {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};

/// How a window is opened, closed and layered; authored on the window's template root next to the
/// window component. Template keys are the field names; enums are written by member name
/// ("windowType": "Modal"), vectors as [x, y, z].
class WindowInfo : public engine::Component {
public:
    /// While open, the camera's own touch control waits.
    bool mBlockCtrl = true;
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    /// Seconds of real time for each open and close animation.
    float animTime = 0.3f;
    /// A full-screen catcher behind the content closes the window when tapped.
    bool closeOnEmpty = false;
    /// A pooled dark mask sits directly behind the window while it is open.
    bool mask = false;
    /// Local position a Position open starts from and a Position close ends at.
    engine::Vec3 defaultPos{0.f};
    engine::Vec3 openPos{0.f};
    /// Opening a window of a non-zero group first closes the open windows of that group.
    int group = 0;
    /// Position, scale and alpha are put back before every open.
    bool ResetWindow = true;

    void LoadFields(const engine::FieldReader& fields) override;
};

}  // namespace Brisk

namespace engine {
template <>
struct EnumNames<Brisk::WindowType> {
    static constexpr std::array<EnumEntry<Brisk::WindowType>, 4> kEntries{{
        {"Normal", Brisk::WindowType::Normal},
        {"Modal", Brisk::WindowType::Modal},
        {"Tips", Brisk::WindowType::Tips},
        {"System", Brisk::WindowType::System},
    }};
};
template <>
struct EnumNames<Brisk::OpenAnimType> {
    static constexpr std::array<EnumEntry<Brisk::OpenAnimType>, 6> kEntries{{
        {"None", Brisk::OpenAnimType::None},
        {"Position", Brisk::OpenAnimType::Position},
        {"Scale", Brisk::OpenAnimType::Scale},
        {"Alpha", Brisk::OpenAnimType::Alpha},
        {"ScaleAndAlpha", Brisk::OpenAnimType::ScaleAndAlpha},
        {"Custom", Brisk::OpenAnimType::Custom},
    }};
};
}  // namespace engine
