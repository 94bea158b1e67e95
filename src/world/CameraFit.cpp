#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "world/CameraMgr.h"

// Framing a board into the room the windows leave for it.
namespace Kiln {

namespace {
constexpr float kMargin = 8.f;  // pixels between the board and what surrounds it
constexpr int kFitPasses = 6;

engine::UiRect Shrink(const engine::UiRect& r, float by) {
    return {r.min + engine::Vec2(by), r.max - engine::Vec2(by)};
}

// What of `room` lies symmetric about the screen's middle, so a centred board may use all of it.
engine::UiRect Centred(engine::UiRect room) {
    const float mid = static_cast<float>(engine::Screen::width()) * 0.5f;
    const float half = std::min(mid - room.min.x, room.max.x - mid);
    room.min.x = mid - half;
    room.max.x = mid + half;
    return room;
}

bool Usable(const engine::UiRect& r) {
    return r.width() > 1.f && r.height() > 1.f;
}
}  // namespace

engine::UiRect CameraMgr::ProjectAt(const std::vector<engine::Vec3>& points, float disMul, float posY) {
    engine::Transform* cam = mCameraTrans();
    const engine::Vec3 saved = cam->position();
    engine::Vec3 follow = mCameraFollow->position();
    follow.y = posY;
    cam->SetPosition(follow - cam->forward() * (mCameraBaseDis * disMul));
    engine::UiRect r{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const engine::Vec3& point : points) {
        const engine::Vec3 p = mCamera->WorldToScreenPoint(point);
        r.min = glm::min(r.min, engine::Vec2(p));
        r.max = glm::max(r.max, engine::Vec2(p));
    }
    cam->SetPosition(saved);
    return r;
}

// The picture scales as one over the distance and moves with the height, so a few passes settle.
CameraFraming CameraMgr::FitInto(const std::vector<engine::Vec3>& points, const engine::UiRect& room,
                                 CameraFraming f) {
    const float tanHalf = std::tan(glm::radians(mCamera->fieldOfView) * 0.5f);
    const float screenH = static_cast<float>(engine::Screen::height());
    for (int pass = 0; pass < kFitPasses; ++pass) {
        const engine::UiRect r = ProjectAt(points, f.disMul, f.posY);
        if (!Usable(r)) return f;
        // The board stays where the table put it across: its wider side from the middle counts.
        const float mid = room.center().x;
        const float halfWidth = std::max(mid - r.min.x, r.max.x - mid);
        const float scale = std::max(2.f * halfWidth / room.width(), r.height() / room.height());
        const float worldPerPixel = 2.f * mCameraBaseDis * f.disMul * tanHalf / screenH;
        f.posY += (r.center().y - room.center().y) * worldPerPixel;
        f.disMul *= scale;
    }
    return f;
}

CameraFraming CameraMgr::FitBounds(const std::vector<engine::Vec3>& points, const BoardScreenArea& area,
                                   CameraFraming framing) {
    if (!mCamera || !mCameraFollow || mCameraBaseDis <= 0.f || points.empty()) return framing;
    const engine::UiRect free = Centred(Shrink(area.free, kMargin));
    if (!Usable(free)) return framing;
    CameraFraming best = FitInto(points, free, framing);
    const engine::UiRect avoid = Shrink(area.avoid, -kMargin);
    if (!Usable(area.avoid) || !ProjectAt(points, best.disMul, best.posY).Overlaps(avoid)) return best;
    // The board would pass under the control: the closest framing of the rooms that keep clear.
    const engine::UiRect rooms[] = {
        {{free.min.x, avoid.max.y}, free.max},
        {free.min, {free.max.x, avoid.min.y}},
        Centred({{std::max(free.min.x, avoid.max.x), free.min.y}, free.max}),
    };
    bool found = false;
    for (const engine::UiRect& room : rooms) {
        if (!Usable(room)) continue;
        const CameraFraming f = FitInto(points, room, framing);
        if (!found || f.disMul < best.disMul) best = f;
        found = true;
    }
    return best;
}

}  // namespace Kiln
