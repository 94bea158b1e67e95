/*
 * Loads one tip guide row and resolves its two picture names, body and title, to resource paths on
 * request.
 */
#include "data/refs/RefTipGuide.h"
#include "data/refs/RefIcon.h"
namespace Kiln {

void RefTipGuide::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    TipGuideType = GetEnum<Kiln::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    TitleIconStr = GetString("TitleIconStr");
    Desc = GetString("Desc");
    Time = GetFloat("Time");
}

std::string RefTipGuide::Icon() const {
    return RefIconPath(IconStr);
}
// Gives an empty string when TitleIconStr is empty or its picture doesn't exist, independently of
// what Icon returns.
std::string RefTipGuide::TitleIcon() const {
    return RefIconPath(TitleIconStr);
}

}  // namespace Kiln
