/*
 * Validates parsed tables and the templates they name, returning an empty string when all is well
 * or else the text of the first problem found. CheckLiveContent requires the columns, takes the
 * number of factories from the factory table, uses it to bound the ids in hero and layout rows,
 * and last compares the (factory, level) pairs collected from those rows with the levels needed.
 * CheckUpgradeContent checks upgrade rows in the same way, with the factory count given by its
 * caller. RequireColumns must come before the cell readers, which dereference cell pointers
 * directly.
 */
#include "data/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "data/RefEnums.h"
#include "engine/io/TextFormat.h"

namespace Kiln {

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 8;
/// The frame benchmark runs a board with this many heroes; more is not a board the game can run.
constexpr int kMaxHeroesPerBoard = 10000;
/// Factory ids run 1..N; a table this long is not content.
constexpr int kMaxFactoryRows = 100000;
/// An hour per lap is already an economy that hardly earns.
constexpr double kMaxLapTime = 3600.0;

// Builds the prefix of an error message. A null record leaves out the line and an empty column
// leaves out the column, so problems of a whole table keep the same form.
std::string Where(const ParsedTable& t, const TableRecord* r, std::string_view column) {
    std::string where = "table " + t.name;
    if (r) where += ", line " + std::to_string(r->lineNumber);
    if (!column.empty()) where += ", column " + std::string(column);
    return where + ": ";
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Runs before any row is read: the cell readers rely on the columns being there, and
// CheckFactories takes the last id of a set that must not be empty. A null table has no name to
// read, hence the separate `name`.
std::string RequireColumns(const ParsedTable* t, const char* name,
                           std::initializer_list<const char*> columns) {
    if (!t) return "table " + std::string(name) + ": the table did not load";
    for (const char* column : columns)
        if (!t->columnIndex.contains(column)) return Where(*t, nullptr, column) + "the column is missing";
    if (t->records.empty()) return Where(*t, nullptr, "") + "the table has no rows";
    return {};
}

// The cell as the game reads it must be a whole number in [low, high].
std::string ReadInt(const ParsedTable& t, const TableRecord& r, const char* column, int low, int high,
                    int& out) {
    const std::string& text = *t.Cell(r, column);
    // Text that does not parse and a number out of range give the same message; both bounds are
    // accepted. `out` is written only on success.
    const std::optional<std::int32_t> v = engine::text::ParseInt(text);
    if (!v || *v < low || *v > high)
        return Where(t, &r, column) + Quoted(text) + " is not a whole number from " + std::to_string(low) +
               " to " + std::to_string(high);
    out = *v;
    return {};
}

std::string ReadName(const ParsedTable& t, const TableRecord& r, const char* column, std::string& out) {
    out = *t.Cell(r, column);
    return out.empty() ? Where(t, &r, column) + "the name is empty" : std::string();
}

// Walks one path segment per turn, matching direct children by name; among siblings of one name
// the first wins. "Arm/Hand" looks for Arm under the root, then Hand under Arm, and gives null if
// either is absent. An empty path is the root itself.
const engine::TemplateNode* FindNode(const engine::TemplateNode& root, std::string_view path) {
    const engine::TemplateNode* node = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        auto child = std::find_if(node->children.begin(), node->children.end(),
                                  [&](const engine::TemplateNode& c) { return c.name == part; });
        if (child == node->children.end()) return nullptr;
        node = &*child;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

int CountComponents(const engine::TemplateNode& node, std::string_view type) {
    int count =
        static_cast<int>(std::count_if(node.components.begin(), node.components.end(),
                                       [&](const engine::TemplateComponent& c) { return c.type == type; }));
    for (const engine::TemplateNode& child : node.children)
        count += CountComponents(child, type);
    return count;
}

// The template exists, parses, carries its view component at the root and every "@path" of that
// component names an object of the template.
std::string CheckTemplate(const TemplateLookup& templates, const std::string& folder, const std::string& name,
                          const char* component, const engine::Template*& out) {
    out = templates(folder, name);
    const std::string what = "template " + folder + "/" + name;
    if (!out) return what + " is missing or malformed";
    // A null component asks only that the template loads, as CheckHeroes does for ShowHero.
    if (!component) return {};
    auto it = std::find_if(out->root.components.begin(), out->root.components.end(),
                           [&](const engine::TemplateComponent& c) { return c.type == component; });
    if (it == out->root.components.end()) return what + " has no " + component + " component at its root";
    for (const std::string& field : it->fields.getMemberNames()) {
        const Json::Value& value = it->fields[field];
        if (!value.isString() || !value.asString().starts_with('@')) continue;
        // Drops the '@' before the lookup, so "@Body/Pin" searches for Body/Pin and a lone "@"
        // means the root. The view looks into a temporary string that lives until the end of this
        // condition, so it must not be kept in a variable.
        if (!FindNode(out->root, std::string_view(value.asString()).substr(1)))
            return what + ": " + field + " names " + Quoted(value.asString()) +
                   ", which is not in the template";
    }
    return {};
}

using LevelRows = std::set<std::pair<int, int>>;  // (factory id, level)

std::string CheckFactories(const ParsedTable& t, const TemplateLookup& templates, int& count) {
    std::set<int> ids;
    for (const TableRecord& r : t.records) {
        int id = 0;
        std::string prefab;
        const engine::Template* tree = nullptr;
        if (auto p = ReadInt(t, r, "Index", 1, kMaxFactoryRows, id); !p.empty()) return p;
        if (auto p = ReadName(t, r, "PrefabName", prefab); !p.empty()) return p;
        if (auto p = CheckTemplate(templates, "Factory", prefab, "Factory", tree); !p.empty())
            return Where(t, &r, "PrefabName") + p;
        ids.insert(id);
    }
    count = static_cast<int>(ids.size());
    // The ids are distinct and at least 1, so the largest equals their count exactly when none is
    // skipped: {1, 2, 3} gives 3 and 3, while {1, 2, 4} gives 4 against 3 and is refused. A
    // repeated id counts once.
    if (*ids.rbegin() != count)
        return Where(t, nullptr, "Index") + "factory ids must run from 1 to the number of factories";
    return {};
}

std::string CheckHeroes(const ParsedTable& t, int factories, const TemplateLookup& templates,
                        LevelRows& rows) {
    for (const TableRecord& r : t.records) {
        int factory = 0, level = 0;
        std::string prefab, show;
        const engine::Template* tree = nullptr;
        if (auto p = ReadInt(t, r, "FactoryID", 1, factories, factory); !p.empty()) return p;
        if (auto p = ReadInt(t, r, "Level", kMinLevel, kMaxLevel, level); !p.empty()) return p;
        if (auto p = ReadName(t, r, "PrefabName", prefab); !p.empty()) return p;
        if (auto p = ReadName(t, r, "ShowPrefab", show); !p.empty()) return p;
        if (auto p = CheckTemplate(templates, "Hero", prefab, "Hero", tree); !p.empty())
            return Where(t, &r, "PrefabName") + p;
        if (auto p = CheckTemplate(templates, "ShowHero", show, nullptr, tree); !p.empty())
            return Where(t, &r, "ShowPrefab") + p;
        // Kept for CheckEveryLevel; several heroes of one factory and level share a single entry.
        rows.insert({factory, level});
    }
    return {};
}

std::string CheckLapTime(const ParsedTable& t, const TableRecord& r) {
    const std::string& text = *t.Cell(r, "LapTime");
    const std::optional<double> v = engine::text::ParseDouble(text);
    // The limits apply after narrowing to float, so a positive double too small for a float, such
    // as 1e-60, becomes 0 and is refused.
    const float seconds = v ? static_cast<float>(*v) : 0.f;
    if (!v || !std::isfinite(seconds) || seconds <= 0.f || seconds > kMaxLapTime)
        return Where(t, &r, "LapTime") + Quoted(text) + " is not a number of seconds above 0 and up to 3600";
    return {};
}

std::string CheckLayoutRow(const ParsedTable& t, const TableRecord& r, int factories,
                           const TemplateLookup& templates, LevelRows& rows) {
    int factory = 0, level = 0, heroes = 0, pins = 0;
    std::string prefab;
    const engine::Template* tree = nullptr;
    if (auto p = ReadInt(t, r, "FactoryID", 1, factories, factory); !p.empty()) return p;
    if (auto p = ReadInt(t, r, "Level", kMinLevel, kMaxLevel, level); !p.empty()) return p;
    if (auto p = ReadInt(t, r, "HeroMaxNum", 1, kMaxHeroesPerBoard, heroes); !p.empty()) return p;
    if (auto p = ReadName(t, r, "PrefabName", prefab); !p.empty()) return p;
    if (auto p = CheckTemplate(templates, "Layout", prefab, "Layout", tree); !p.empty())
        return Where(t, &r, "PrefabName") + p;
    // The template sets the upper limit of PinMaxNum, so the boards are counted before that cell
    // is read: three JumpBoard components, at any depth, allow 1 to 3. Having none is reported on
    // its own, since a range from 1 to 0 would hold no number.
    const int boards = CountComponents(tree->root, "JumpBoard");
    if (boards < 1) return Where(t, &r, "PrefabName") + "template Layout/" + prefab + " has no jump board";
    if (auto p = ReadInt(t, r, "PinMaxNum", 1, boards, pins); !p.empty())
        return p + " (the jump boards of the board)";
    if (auto p = CheckLapTime(t, r); !p.empty()) return p;
    rows.insert({factory, level});
    return {};
}

// Every factory needs a board and a hero for every level its boards reach.
std::string CheckEveryLevel(const ParsedTable& t, const char* what, const LevelRows& rows, int factories,
                            int maxLevel) {
    // Stops at the first gap, factory by factory. Rows above maxLevel are not looked at.
    for (int factory = 1; factory <= factories; ++factory)
        for (int level = kMinLevel; level <= maxLevel; ++level)
            if (!rows.contains({factory, level}))
                return Where(t, nullptr, "FactoryID") + "factory " + std::to_string(factory) + " has no " +
                       what + " of level " + std::to_string(level);
    return {};
}

}  // namespace

std::string CheckLiveContent(const LiveTables& tables, const TemplateLookup& templates) {
    if (auto p = RequireColumns(tables.factory, "Factory", {"Index", "PrefabName", "FactoryType"});
        !p.empty())
        return p;
    if (auto p =
            RequireColumns(tables.hero, "Hero", {"HeroID", "FactoryID", "Level", "PrefabName", "ShowPrefab"});
        !p.empty())
        return p;
    if (auto p = RequireColumns(
            tables.layout, "Layout",
            {"LayoutID", "FactoryID", "Level", "PrefabName", "HeroMaxNum", "PinMaxNum", "LapTime"});
        !p.empty())
        return p;
    int factories = 0;
    if (auto p = CheckFactories(*tables.factory, templates, factories); !p.empty()) return p;
    LevelRows heroRows, layoutRows;
    if (auto p = CheckHeroes(*tables.hero, factories, templates, heroRows); !p.empty()) return p;
    for (const TableRecord& r : tables.layout->records)
        if (auto p = CheckLayoutRow(*tables.layout, r, factories, templates, layoutRows); !p.empty())
            return p;
    // The highest level found in any layout row binds all factories: if factory 1 reaches 5 and
    // factory 2 only 3, factory 2 is refused for having no board of level 4. Heroes must cover the
    // same levels but may go beyond them.
    int maxLevel = 0;
    for (const auto& [factory, level] : layoutRows)
        maxLevel = std::max(maxLevel, level);
    if (auto p = CheckEveryLevel(*tables.layout, "board", layoutRows, factories, maxLevel); !p.empty())
        return p;
    return CheckEveryLevel(*tables.hero, "hero", heroRows, factories, maxLevel);
}

// Gives callers outside the path rule used here for "@" fields; pass the path without the '@'.
const engine::TemplateNode* FindTemplateNode(const engine::TemplateNode& root, std::string_view path) {
    return FindNode(root, path);
}

namespace {

constexpr int kMaxUpgradeLevels = 1000;

template <class E>
std::string ReadEnum(const ParsedTable& t, const TableRecord& r, const char* column, E& out) {
    const std::string& text = *t.Cell(r, column);
    const std::optional<E> value = engine::ParseEnum<E>(text);
    if (!value) return Where(t, &r, column) + Quoted(text) + " is not a known name";
    out = *value;
    return {};
}

std::string CheckUpgradeRow(const ParsedTable& t, const TableRecord& r, int factories) {
    int index = 0, factory = 0, max = 0, cost = 0;
    UpgradeType type{};
    ProfitType profit{};
    if (auto p = ReadInt(t, r, "Index", 1, std::numeric_limits<int>::max(), index); !p.empty()) return p;
    if (auto p = ReadEnum(t, r, "UpgradeType", type); !p.empty()) return p;
    if (auto p = ReadEnum(t, r, "ProfitType", profit); !p.empty()) return p;
    // An epic upgrade belongs to no factory: both bounds become 0, so FactoryID must be exactly 0.
    // Other types need 1 up to `factories`; with 4 factories, 0 and 5 are refused. UpgradeType
    // therefore has to be read before FactoryID.
    const bool epic = type == UpgradeType::Epic;
    if (auto p = ReadInt(t, r, "FactoryID", epic ? 0 : 1, epic ? 0 : factories, factory); !p.empty())
        return p;
    if (auto p = ReadInt(t, r, "Max", 1, kMaxUpgradeLevels, max); !p.empty()) return p;
    if (auto p = ReadInt(t, r, "BaseCost", 0, std::numeric_limits<int>::max(), cost); !p.empty()) return p;
    const std::optional<double> grind = engine::text::ParseDouble(*t.Cell(r, "GrindRate"));
    if (!grind || !std::isfinite(*grind) || *grind <= 0.0)
        return Where(t, &r, "GrindRate") + "the price step must be a number above 0";
    if (t.Cell(r, "Desc")->find("{0}") == std::string::npos)
        return Where(t, &r, "Desc") + "the text has no {0} for the profit";
    return {};
}

}  // namespace

std::string CheckUpgradeContent(const ParsedTable* upgrade, int factories) {
    // Also turns away a null table, so `upgrade` can be dereferenced from here on. A missing
    // column is reported ahead of the table's own error.
    if (auto p = RequireColumns(upgrade, "Upgrade",
                                {"Index", "FactoryID", "UpgradeType", "Name", "IconStr", "Desc", "BaseCost",
                                 "Profit", "ProfitType", "Max", "GrindRate"});
        !p.empty())
        return p;
    // A second row with one index is found by the parser, as the table's error.
    if (!upgrade->error.empty()) return Where(*upgrade, nullptr, "") + upgrade->error;
    for (const TableRecord& r : upgrade->records)
        if (auto p = CheckUpgradeRow(*upgrade, r, factories); !p.empty()) return p;
    return {};
}

}  // namespace Kiln
