#pragma once

#include <cstddef>
#include <vector>

#include "world/FlyTxt.h"

namespace Kiln {

/// The flying texts alive on a board. A full board keeps tens of thousands in the air and shows
/// and hides hundreds a frame, so each text holds its own slot: adding, finding and removing one
/// take constant time. The order of the texts is not kept; a text is in one list at a time.
class FlyTxtList {
public:
    /// Adds `text` unless it is listed already.
    void Add(IFlyTxtChild* text);
    /// Removes `text` if listed.
    void Remove(IFlyTxtChild* text);
    bool Contains(const IFlyTxtChild* text) const {
        return text->flySlot < mTexts.size() && mTexts[text->flySlot] == text;
    }
    /// Empties the list and hands back what it held.
    void TakeAll(std::vector<IFlyTxtChild*>& out);

    std::size_t size() const { return mTexts.size(); }
    bool empty() const { return mTexts.empty(); }
    IFlyTxtChild* front() const { return mTexts.front(); }
    /// The texts in no particular order.
    std::vector<IFlyTxtChild*>::const_iterator begin() const { return mTexts.begin(); }
    std::vector<IFlyTxtChild*>::const_iterator end() const { return mTexts.end(); }

private:
    std::vector<IFlyTxtChild*> mTexts;
};

}  // namespace Kiln
