/*
 * Loads one tip gift row and resolves its icon name to a resource path on request.
 */
#include "data/refs/RefTipGift.h"
#include "data/refs/RefIcon.h"
namespace Kiln {

void RefTipGift::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    TipGiftType = GetEnum<Kiln::TipGiftType>("TipGiftType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

// IconStr keeps the bare name; the path is built and checked for existence on each call.
std::string RefTipGift::Icon() const {
    return RefIconPath(IconStr);
}

}  // namespace Kiln
