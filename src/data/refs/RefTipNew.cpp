/*
 * Loads one tip news row and resolves its icon name to a resource path on request.
 */
#include "data/refs/RefTipNew.h"
#include "data/refs/RefIcon.h"
namespace Kiln {

void RefTipNew::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    Title = GetString("Title");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}

// An empty result means there is no picture to load, so callers should test for it.
std::string RefTipNew::Icon() const {
    return RefIconPath(IconStr);
}

}  // namespace Kiln
