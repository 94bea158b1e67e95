/*
 * Keeps the scroll list's total equal to the number of captured lines, comparing the two on every
 * update so that SetTotal runs only when they differ.
 */
#include "platform/LogView.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollRectEx.h"
#include "platform/PlatformManager.h"

namespace Brisk {

void LogView::LoadFields(const engine::FieldReader& fields) {
    scroll = fields.ComponentRef<ScrollRectEx>("scroll");
    detail = fields.ComponentRef<engine::Text>("detail");
}

void LogView::Update() {
    const int lines = static_cast<int>(PlatformManager::Instance().logList.size());
    if (scroll && scroll->Total() != lines) scroll->SetTotal(lines);
}

}  // namespace Brisk
