// Checks that every include under a source folder follows the order of the folders: a folder may
// include itself and the folders below it, never one above it. One line per include against the
// order; the exit status is 1 when there is any.
// usage: check_layers SRC_DIR
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Highest first; the README's tree section says why each folder sits where it does.
constexpr std::array<std::string_view, 11> kOrder = {
    "app", "launch", "debug", "ui", "world", "meta", "economy", "data", "platform", "framework", "engine"};

std::optional<std::size_t> Rank(std::string_view folder) {
    const auto it = std::find(kOrder.begin(), kOrder.end(), folder);
    if (it == kOrder.end()) return std::nullopt;
    return static_cast<std::size_t>(it - kOrder.begin());
}

// First folder of `path` below `root` ("" for a file directly in it or outside it).
std::string TopFolder(const fs::path& root, const fs::path& path) {
    const fs::path rel = path.lexically_relative(root);
    if (rel.empty() || *rel.begin() == ".." || std::next(rel.begin()) == rel.end()) return {};
    return rel.begin()->string();
}

// The file a quoted include names: from the including file's folder when it is there (the
// compiler looks there first), else from the source root.
fs::path Resolve(const fs::path& root, const fs::path& from, const std::string& name) {
    const fs::path local = (from.parent_path() / name).lexically_normal();
    if (fs::exists(local)) return local;
    return (root / name).lexically_normal();
}

// The name of an `#include "name"` or `#include <name>` line; nothing for any other line, a
// commented-out include among them.
std::optional<std::string> IncludedName(std::string_view line) {
    const auto skipSpace = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpace();
    if (!line.starts_with('#')) return std::nullopt;
    line.remove_prefix(1);
    skipSpace();
    if (!line.starts_with("include")) return std::nullopt;
    line.remove_prefix(7);
    skipSpace();
    if (line.empty() || (line.front() != '"' && line.front() != '<')) return std::nullopt;
    const char close = line.front() == '"' ? '"' : '>';
    const std::size_t end = line.find(close, 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(1, end - 1));
}

struct Checker {
    fs::path root;
    int breaks = 0;

    void Report(const fs::path& file, int line, const std::string& text) {
        std::cout << file.lexically_relative(root).string() << ":" << line << ": " << text << "\n";
        ++breaks;
    }

    void CheckInclude(const fs::path& file, int line, const std::string& from, const std::string& name) {
        const std::string to = TopFolder(root, Resolve(root, file, name));
        if (to.empty() || to == from) return;
        const std::optional<std::size_t> rank = Rank(to);
        if (!rank) return;  // not ours: a library's header or a generated one
        if (*rank < *Rank(from))
            Report(file, line, from + " includes " + name + ", but " + to + " sits above " + from);
    }

    void CheckFile(const fs::path& file) {
        const std::string from = TopFolder(root, file);
        if (from.empty()) return;
        if (!Rank(from)) {
            Report(file, 1, "the folder " + from + " has no place in the order of the folders");
            return;
        }
        std::ifstream in(file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line)
            if (const auto name = IncludedName(text)) CheckInclude(file, line, from, *name);
    }
};

bool IsSource(const fs::path& path) {
    static const std::array<std::string_view, 5> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".in"};
    const std::string ext = path.extension().string();
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::cerr << "usage: check_layers SRC_DIR\n";
        return 2;
    }
    Checker checker{fs::path(argv[1]).lexically_normal(), 0};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(checker.root))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    // Sorted, so the report reads the same on every machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        checker.CheckFile(file);
    if (checker.breaks > 0) std::cout << checker.breaks << " break(s) of the order of the folders\n";
    return checker.breaks > 0 ? 1 : 0;
}
