/*
 * Drives the three tip producers from one per-frame call, which does nothing before Init or after
 * Clear. News also asks here whether the other two are idle.
 */
#include "meta/TipMgr.h"

namespace Kiln {

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    tipNews.mCanShow = [this] { return CanShowNews(); };
    tipNews.Init();
    inited = true;
}

void TipMgr::Clear() {
    tipGift.Clear();
    inited = false;
}

void TipMgr::LogicUpdate() {
    if (!inited) return;
    tipGift.LogicUpdate();
    tipGuide.LogicUpdate();
    tipNews.LogicUpdate();
}

}  // namespace Kiln
