#include "meta/RateMgr.h"

#include "data/ViewSeams.h"
#include "economy/MetaSeams.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "platform/PlatformConfig.h"

namespace Kiln {

void RateMgr::Init() {
    mKeyIsShowRateWindow = std::make_unique<Brisk::BoolCfgKey>("RateMgr_IsShowRateWindow", false);
    if (const Brisk::PlatformConfig* config = Brisk::PlatformConfig::Instance())
        mRatePageUrl = config->RatePageUrl;
    // The hero registry asks for the prompt after the tenth summon; it sits below this manager.
    MetaSeams::sShowRateWindow = [this] { ShowRateWindow(); };
}

RateMgr::~RateMgr() {
    MetaSeams::sShowRateWindow = nullptr;
}

void RateMgr::ShowRateWindow() {
    mKeyIsShowRateWindow->SetVal(true);
    ViewSeams::OpenWindow("RateWindow");
}

void RateMgr::ShowRate() {
    if (mRatePageUrl.empty()) {
        engine::Log::Info("ShowRate: this build has no rating page");
        return;
    }
    engine::UrlOpener::Open(mRatePageUrl);
}

}  // namespace Kiln
