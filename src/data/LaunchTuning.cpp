/*
 * Gives readers a record even without a launch, falling back to one shared set of defaults.
 */
#include "data/LaunchTuning.h"

namespace Kiln {

const std::string& LaunchTuning::ProjectShortName() const {
    static const std::string kProject = "Kiln";
    return kProject;
}

const LaunchTuning& LaunchTuning::Current() {
    static const LaunchTuning defaults;
    // Asked anew on each call, so a launch installed later replaces the defaults.
    const LaunchTuning* launched = Launched();
    return launched ? *launched : defaults;
}

}  // namespace Kiln
