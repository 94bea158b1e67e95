/*
 * Builds the key array once, on the first call, in the order of KILN_TERMS.
 */
#include "ui/Terms.h"

namespace Kiln {

const std::array<std::string_view, Terms::kCount>& Terms::AllKeys() {
#define KILN_TERM_LISTED(name, key) TermKey::name,
    static const std::array<std::string_view, kCount> keys{KILN_TERMS(KILN_TERM_LISTED)};
#undef KILN_TERM_LISTED
    return keys;
}

}  // namespace Kiln
