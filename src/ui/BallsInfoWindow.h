#pragma once

#include <string>
#include <vector>

#include "ui/BaseWindowWrapper.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Kiln {

class BallsInfoView;

/// The eight hero levels of the shown factory in a grid of entries: counts, prices, models; in
/// main play each level also offers one free hero for a video.
class BallsInfoWindow : public Brisk::BaseWindowWrapper<BallsInfoWindow> {
public:
    static constexpr int kLevelCount = 8;
    static constexpr int kColumns = 4;

    /// The first list entry; its parent holds the list. Made from mItemTemplate when absent.
    engine::GameObject* mItem = nullptr;
    engine::Button* mCloseBtn = nullptr;
    engine::Transform* mList = nullptr;  // the list parent, when the template has no first entry
    std::string mItemTemplate;           // the entry template ("UI/BallsInfoItem")
    float mItemGap = 12.f;               // canvas units between entries

    /// Main play (true) counts owned heroes and offers the free ones; the drop game counts laps.
    void OpenWin(bool isMainGamePlay);
    /// The entries, first level first (at most kLevelCount).
    std::vector<BallsInfoView*> Views() const;

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;
    void LoadFields(const engine::FieldReader& fields) override;

private:
    void FillList();
    void PlaceEntry(engine::GameObject& entry, int index) const;
    void ClearViews();
    void OnCloseBtn();

    UiHooks mHooks;
};

}  // namespace Kiln
