#pragma once

#include "framework/keys/ListCfgKeys.h"
#include "framework/keys/ScalarCfgKeys.h"

namespace Brisk {

/// A save edited by hand, or written by a faulty build, may hold any value. These pull a loaded
/// value into the range the game itself can produce, before any formula sees it; each value
/// outside is written back and logged once. True when the value was changed.
bool ClampLoaded(IntCfgKey& key, int low, int high);
/// NaN counts as outside and becomes `low`.
bool ClampLoaded(DoubleCfgKey& key, double low, double high);
/// Every element of the list.
bool ClampLoaded(IntListCfgKey& key, int low, int high);

}  // namespace Brisk
