#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Template;

/// Read-only access to the game's asset folder. A query is a path relative to the root, matched
/// without regard to case, with or without a leading "/" and with or without its extension
/// ("Refdata/RefHero", "/refdata/refhero.txt"). The folder is indexed once, when the root is set.
class Resources {
public:
    /// Points at an assets folder (the app passes its build's assets/, tests their own data) and
    /// indexes every file below it. Drops the cached templates of the previous root, so pointers
    /// to them (held by a pool, say) must be dropped too.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    /// The game names its resources "<project>/Refdata/Hero"; the project folder is the root
    /// itself, so a query that starts with "<prefix>/" is looked up without it. Empty: none.
    static void SetProjectPrefix(std::string_view prefix);

    static bool Exists(std::string_view path);
    /// The real file a query names, or nullopt.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    /// Contents of a text asset (.txt, .tsv, .bytes or .json); nullopt, logged, when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
    /// The template templates/<path>.json ("Num/Digit"; a leading "templates/" is accepted too),
    /// parsed on first use and cached. nullptr when missing or malformed, logged on the first ask.
    static const Template* LoadTemplate(std::string_view path);
    /// The same template parsed afresh and left out of the cache: for a pass that reads every
    /// template once (the content check), so the cache keeps only what the game plays.
    /// nullptr, logged, when missing or malformed.
    static std::unique_ptr<Template> ReadTemplate(std::string_view path);
};

}  // namespace engine
