/*
 * Finds asset files by loose path and loads them as text or templates. SetRoot scans the folder
 * once into an index with two lower-case keys per file, the full relative name and the name
 * without its extension. Queries are normalised to the same form and answered from that index by
 * Find, so files added later are not seen until SetRoot runs again. Templates are parsed on first
 * request and kept in the same index, failures included. The index and the project prefix are
 * static state shared by all calls.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Extensions = std::span<const std::string_view>;
// These lists only filter candidates. Their order gives no priority; when several files share a
// stem, the sorted file order decides.
constexpr std::array<std::string_view, 4> kTextExtensions{".txt", ".tsv", ".bytes", ".json"};
constexpr std::array<std::string_view, 1> kTemplateExtensions{".json"};

// Everything derived from one root, kept together so that SetRoot can discard it in a single
// assignment.
struct Index {
    std::filesystem::path root;
    std::unordered_map<std::string, std::filesystem::path> byFullName;           // "refdata/refhero.txt"
    std::unordered_map<std::string, std::vector<std::filesystem::path>> byStem;  // "refdata/refhero"
    std::unordered_map<std::string, std::unique_ptr<Template>> templates;        // null: failed to load
};

Index& State() {
    static Index index;
    return index;
}

// The cast to unsigned char matters: std::tolower has undefined behaviour for negative values,
// which a plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string& ProjectPrefix() {
    static std::string prefix;  // lower case, with its trailing "/"
    return prefix;
}

/// Lower case, "/" separators, no leading "/", no project folder prefix.
std::string NormalizeQuery(std::string_view path) {
    // With the prefix "game/", "\Game\RefData\Hero.txt" becomes "/game/refdata/hero.txt", then
    // "game/refdata/hero.txt", then "refdata/hero.txt". Backslashes are replaced before leading
    // slashes are cut, so both kinds are stripped.
    std::string out = Lower(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    const auto first = out.find_first_not_of('/');
    // A query that is empty or made only of slashes finds no other character and becomes an empty
    // string.
    out = first == std::string::npos ? std::string{} : out.substr(first);
    const std::string& prefix = ProjectPrefix();
    if (!prefix.empty() && out.starts_with(prefix)) out.erase(0, prefix.size());
    return out;
}

bool HasExtension(const std::filesystem::path& file, Extensions allowed) {
    const std::string ext = Lower(file.extension().string());
    return std::find(allowed.begin(), allowed.end(), ext) != allowed.end();
}

void AddFile(Index& index, const std::filesystem::path& file) {
    const std::string relative = Lower(file.lexically_relative(index.root).generic_string());
    // Cuts only the last extension: "refdata/refhero.txt" has 19 characters and loses 4, leaving
    // "refdata/refhero", while "a.b.txt" becomes "a.b".
    const std::string stem = relative.substr(0, relative.size() - file.extension().string().size());
    // Names that differ only in case share this key and the file indexed last takes it, while the
    // stem list below keeps both.
    index.byFullName[relative] = file;
    index.byStem[stem].push_back(file);
}

// Walks one folder and those below it. Symbolic links to folders are not followed, so a link loop
// cannot recur; an entry that cannot be read (a link to itself, no permission) is skipped with one line.
void IndexFolder(Index& index, const std::filesystem::path& dir) {
    std::error_code ec;
    // The error_code form reports an unreadable folder through ec instead of throwing, so one bad
    // folder does not end the whole scan.
    std::filesystem::directory_iterator it(dir, ec), end;
    if (ec) {
        Log::Error("Resources: cannot read the assets folder " + dir.string() + ": " + ec.message());
        return;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) {
            Log::Error("Resources: stopped reading " + dir.string() + ": " + ec.message());
            return;
        }
        // Looks at the entry itself, not at what a link points to, so a linked folder does not
        // count as a directory here.
        const std::filesystem::file_status link = it->symlink_status(ec);
        if (!ec && std::filesystem::is_directory(link)) {
            IndexFolder(index, it->path());
            continue;
        }
        // Unlike the check above, status follows links, so a link to a regular file is indexed. A
        // link to a folder is neither case and is passed over silently.
        const bool regular = !ec && std::filesystem::is_regular_file(it->status(ec));
        if (ec)
            Log::Warning("Resources: skipped " + it->path().string() + ": " + ec.message());
        else if (regular)
            AddFile(index, it->path());
    }
}

void BuildIndex(Index& index) {
    IndexFolder(index, index.root);
    // Directory order differs between machines; a fixed order keeps "a.txt" vs "a.json" stable.
    for (auto& [stem, files] : index.byStem)
        std::sort(files.begin(), files.end());
}

// Tries the full name first, then the stem, and returns the first file whose extension is allowed;
// no filter accepts any file. A full-name match with the wrong extension does not end the search:
// asking for "a.txt" as a template can still find "a.txt.json" through its stem. For the query
// "hero", "hero.json" comes before "hero.txt".
std::optional<std::filesystem::path> Find(std::string_view query, std::optional<Extensions> allowed) {
    const Index& index = State();
    const std::string key = NormalizeQuery(query);
    if (auto it = index.byFullName.find(key); it != index.byFullName.end())
        if (!allowed || HasExtension(it->second, *allowed)) return it->second;
    if (auto it = index.byStem.find(key); it != index.byStem.end())
        for (const auto& file : it->second)
            if (!allowed || HasExtension(file, *allowed)) return file;
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary mode returns the bytes as stored, without line-ending translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file leaves the string empty, so the caller gets an empty text and not nullopt.
    text << in.rdbuf();
    return std::move(text).str();
}

/// "Num/Digit", "/templates/num/digit.json" -> "templates/num/digit".
std::string TemplateKey(std::string_view path) {
    std::string key = NormalizeQuery(path);
    // Checked after normalising, so every spelling of a template's path leads to one key and one
    // cache entry.
    if (!key.starts_with("templates/")) key = "templates/" + key;
    if (key.ends_with(".json")) key.resize(key.size() - 5);
    return key;
}

// Finds, reads and parses a template without touching the cache. The original path is used for log
// lines, the key for the lookup; as the key has no ".json", the file is normally found by its
// stem.
std::unique_ptr<Template> ReadTemplateFile(std::string_view path, const std::string& key) {
    const auto file = Find(key, kTemplateExtensions);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    if (!text) {
        Log::Error("Resources: template not found: " + std::string(path));
        return nullptr;
    }
    std::string error;
    // The template takes its name from the file on disk, so the name keeps its upper-case letters
    // although the key is lower case.
    auto parsed = ParseTemplate(*text, file->stem().string(), error);
    if (!parsed) {
        Log::Error("Resources: malformed template " + std::string(path) + ": " + error);
        return nullptr;
    }
    parsed->path = key;
    return std::make_unique<Template>(std::move(*parsed));
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    Index& index = State();
    // Also destroys the cached templates, so pointers from earlier LoadTemplate calls are invalid
    // from here on. The project prefix is stored separately and survives.
    index = Index{};
    // Must be set before the scan, which starts at this folder and makes every key relative to it.
    index.root = root;
    BuildIndex(index);
}

void Resources::SetProjectPrefix(std::string_view prefix) {
    // The added slash limits the match to a whole folder name: "Game" becomes "game/", which
    // strips "game/ui/a" but leaves "gameplay/a" alone.
    ProjectPrefix() = prefix.empty() ? std::string{} : Lower(prefix) + "/";
}

const std::filesystem::path& Resources::Root() {
    return State().root;
}

bool Resources::Exists(std::string_view path) {
    return Find(path, std::nullopt).has_value();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) {
    return Find(path, std::nullopt);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Find(path, kTextExtensions);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    // Covers both failures, no matching file and a file that could not be opened. An empty file is
    // neither and is returned as an empty text.
    if (!text) Log::Error("Resources: no text asset " + std::string(path));
    return text;
}

// The cache keeps ownership. Each template has its own heap allocation, so the returned pointer
// stays valid while the map grows, until SetRoot is called.
const Template* Resources::LoadTemplate(std::string_view path) {
    Index& index = State();
    const std::string key = TemplateKey(path);
    auto it = index.templates.find(key);
    // A failed read is stored as null, so later requests return nullptr without reading the file
    // or logging again.
    if (it == index.templates.end()) it = index.templates.emplace(key, ReadTemplateFile(path, key)).first;
    return it->second.get();
}

// Reads the file anew on each call and gives the caller its own template; the cached one and
// pointers to it are unaffected.
std::unique_ptr<Template> Resources::ReadTemplate(std::string_view path) {
    return ReadTemplateFile(path, TemplateKey(path));
}

}  // namespace engine
