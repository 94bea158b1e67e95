// The reference-table parser, the record loader and the content check on arbitrary text. The
// input is the factory, hero and layout tables joined by form feeds; templates are the real ones.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "data/ContentCheck.h"
#include "data/RefBase.h"
#include "data/refs/RefFactory.h"
#include "data/refs/RefHero.h"
#include "data/refs/RefLayout.h"
#include "engine/core/Log.h"

namespace {

// Loads a shipped template from the assets directory once per path and keeps it for the life of
// the process, so repeated inputs cost no disk reads. The cache owns the result, and the pointer
// stays valid because no entry is ever erased.
const engine::Template* RealTemplate(const std::string& folder, const std::string& name) {
    static std::map<std::string, std::unique_ptr<engine::Template>> cache;
    const std::string path = std::string(KILN_ASSETS_DIR) + "/templates/" + folder + "/" + name + ".json";
    auto [it, added] = cache.try_emplace(path);
    // A path that failed before has a null entry and returns null here again, without another
    // read.
    if (!added) return it->second.get();
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (auto parsed = engine::ParseTemplate(text.str(), name, error))
        it->second = std::make_unique<engine::Template>(std::move(*parsed));
    return it->second.get();
}

// Cuts off the text before the next form feed and moves rest past it. Without one, the whole
// remainder is the part and rest becomes empty, so "a\fb" gives "a", then "b", then empty parts.
std::string_view NextPart(std::string_view& rest) {
    const std::size_t end = rest.find('\f');
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

template <class T>
void Load(const Kiln::ParsedTable& table) {
    // Cleared even when the table failed to parse, or rows of the previous input would stay in
    // this static cache.
    T::ClearCache();
    if (table.error.empty()) Kiln::D2TableMgr::LoadByTable(T::cacheMap, table);
    // The abort text is static too, so it must not carry over into the next table or input.
    Kiln::RefBase::sLoadAbort.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // NextPart advances rest, so the order of these three statements decides which part becomes
    // which table.
    const Kiln::ParsedTable factory = Kiln::D2TableMgr::LoadTableByText("Factory", NextPart(rest));
    const Kiln::ParsedTable hero = Kiln::D2TableMgr::LoadTableByText("Hero", NextPart(rest));
    const Kiln::ParsedTable layout = Kiln::D2TableMgr::LoadTableByText("Layout", NextPart(rest));
    Load<Kiln::RefFactory>(factory);
    Load<Kiln::RefHero>(hero);
    Load<Kiln::RefLayout>(layout);
    // The wrap-around lookups the game makes with whatever loaded.
    for (int id : {-1, 0, 1, 7, 1000})
        for (int level : {-1, 0, 1, 8, 9}) {
            Kiln::RefHero::GetByKeys(id, level);
            Kiln::RefLayout::GetByKeys(id, level);
        }
    Kiln::CheckLiveContent({&factory, &hero, &layout}, RealTemplate);
    return 0;
}
