/*
 * Reads table text from resources, derives default table paths and keeps the list of failed
 * tables. LoadNow gets its text through Load_RefData and passes problems to Report, which both
 * logs them and stores them for Failed and Failures.
 */
#include "data/BaseRefDataMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Kiln {

void BaseRefDataMgr::Load_RefData(const std::string& filePath,
                                  const std::function<void(const std::optional<std::string>&)>& callback) {
    std::optional<std::string> text = engine::Resources::LoadText(filePath);
    if (!text) engine::Log::Error("Failed Load_RefData from " + filePath);
    callback(text);
}

std::string BaseRefDataMgr::DefaultPath(const std::string& className) {
    // Drops the first three characters whatever they are: "RefHero" gives "refdata/hero", and a
    // name of three or fewer gives just "refdata/".
    std::string name = className.size() > 3 ? className.substr(3) : std::string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "refdata/" + name;
}

bool BaseRefDataMgr::Failed(const std::string& path) {
    return std::any_of(sFailures.begin(), sFailures.end(),
                       [&](const TableLoadFailure& f) { return f.path == path; });
}

void BaseRefDataMgr::Report(const std::string& path, const std::string& message) {
    engine::Log::Error("Table " + path + " cannot be used: " + message);
    sFailures.push_back({path, message});
}

const ParsedTable* BaseRefDataMgr::Table(const std::string& path) {
    auto it = sTables.find(path);
    return it == sTables.end() ? nullptr : &it->second;
}

void BaseRefDataMgr::ResetState() {
    // Zero also satisfies the wait in Co_LoadGeneric, which ends once the count is below 1.
    pendings = 0;
    sFailures.clear();
    sTables.clear();
}

}  // namespace Kiln
