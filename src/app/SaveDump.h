#pragma once

#include <ostream>

#include "engine/io/SettingsStore.h"

namespace kiln_app {

/// Writes every entry of the save, sorted by key, one per line: key<TAB>type<TAB>value, with
/// type "int", "float" or "string". Tabs and line breaks inside strings are escaped (\t, \n, \\)
/// so that every entry stays on one line.
void DumpSave(const engine::SettingsStore& store, std::ostream& out);

}  // namespace kiln_app
