/*
 * Keeps each text's flySlot equal to its index in mTexts, which Contains relies on.
 */
#include "world/FlyTxtList.h"

namespace Kiln {

void FlyTxtList::Add(IFlyTxtChild* text) {
    if (!text || Contains(text)) return;
    text->flySlot = mTexts.size();
    mTexts.push_back(text);
}

void FlyTxtList::Remove(IFlyTxtChild* text) {
    if (!text || !Contains(text)) return;
    // The last text fills the gap: removing slot 1 of 5 moves the text from slot 4 to slot 1.
    IFlyTxtChild* last = mTexts.back();
    mTexts[text->flySlot] = last;
    last->flySlot = text->flySlot;
    mTexts.pop_back();
    text->flySlot = IFlyTxtChild::kNoSlot;
}

void FlyTxtList::TakeAll(std::vector<IFlyTxtChild*>& out) {
    for (IFlyTxtChild* text : mTexts)
        text->flySlot = IFlyTxtChild::kNoSlot;
    out.swap(mTexts);
    mTexts.clear();
}

}  // namespace Kiln
