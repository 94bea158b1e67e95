/*
 * Reports a missing hook once per owner, remembering the reported names in one set for the whole
 * process.
 */
#include "data/SeamLog.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

namespace Kiln {

namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

bool SeamInstalled(bool installed, const char* owner) {
    // The set is touched only when the hook is missing; insert yields false for a name already
    // there, which silences repeats.
    if (!installed && Reported().insert(owner).second)
        engine::Log::Error(std::string(owner) + " has not InitInstance!");
    return installed;
}

void ForgetMissingSeams() {
    Reported().clear();
}

}  // namespace Kiln
