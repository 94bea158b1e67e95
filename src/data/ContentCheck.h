#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/TableParser.h"
#include "engine/assets/Template.h"

namespace Kiln {

/// The three tables the game cannot run without, as parsed; null for a table that did not load.
struct LiveTables {
    const ParsedTable* factory = nullptr;
    const ParsedTable* hero = nullptr;
    const ParsedTable* layout = nullptr;
};

/// A template by folder and name ("Layout", "Layout_A_1"); null when missing or malformed. The check
/// reads each template before it asks for the next, so the pointer need only live that long.
using TemplateLookup =
    std::function<const engine::Template*(const std::string& folder, const std::string& name)>;

/// A cell that does not parse reads as 0 (the table format's rule), so a table can load and still
/// leave an economy that earns nothing. This checks what the game needs: the required columns,
/// values in range (levels 1 to 8, LapTime finite and above 0, HeroMaxNum and PinMaxNum at least 1
/// and within the board), every factory with its hero and layout rows for every level, and every
/// template a row names present and well-formed. Empty when the content is usable; else the first
/// problem as "table <name>, line <n>, column <c>: <reason>".
std::string CheckLiveContent(const LiveTables& tables, const TemplateLookup& templates);

/// The node at child path `path` ("Root/BG/spinBg") below `root`; null when there is none.
const engine::TemplateNode* FindTemplateNode(const engine::TemplateNode& root, std::string_view path);

/// The upgrade table as the research items read it: Index at least 1 and unique (the parser's error), a known
/// UpgradeType and ProfitType, Max at least 1, GrindRate a number above 0, BaseCost not negative, a Desc with
/// "{0}", common rows bound to a factory 1 .. `factories` and epic rows to every factory (0).
/// Empty when usable; else the first problem, worded as CheckLiveContent's.
std::string CheckUpgradeContent(const ParsedTable* upgrade, int factories);

}  // namespace Kiln
