#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RefBase.h"
#include "data/TableParser.h"
#include "engine/routine/Routine.h"

namespace Kiln {

/// Why a table could not be used; start-up reads these to refuse broken content.
struct TableLoadFailure {
    std::string path;
    std::string message;
};

/// Loads reference tables at start-up into their record classes' caches.
class BaseRefDataMgr {
public:
    /// Table loads started and not yet finished, over all tables.
    static inline int pendings = 0;

    /// Loads the text resource at `filePath` and hands it to `callback` at once (none when
    /// missing, after logging "Failed Load_RefData from " + path).
    static void Load_RefData(const std::string& filePath,
                             const std::function<void(const std::optional<std::string>&)>& callback);

    /// Default path of a record class: "refdata/" + its name without "Ref", in lower case.
    static std::string DefaultPath(const std::string& className);

    /// A routine that loads a table into `_table` (a record class's cacheMap) from `filePath` (or
    /// the record class's default path) and ends once no table load is pending. A table that
    /// cannot be read is reported and recorded in Failures() and never keeps start-up waiting.
    template <class TKey, class TValue>
    static engine::Routine Co_LoadGeneric(std::map<TKey, std::shared_ptr<TValue>>& _table,
                                          std::optional<std::string> filePath = std::nullopt);

    /// Loads a table at once (outside a routine); false when it failed.
    template <class TKey, class TValue>
    static bool LoadNow(std::map<TKey, std::shared_ptr<TValue>>& _table, const std::string& filePath);
    /// The same into T's own cache.
    template <class T>
    static bool LoadNow(const std::string& filePath) {
        return LoadNow(T::cacheMap, filePath);
    }

    static const std::vector<TableLoadFailure>& Failures() { return sFailures; }
    static bool Failed(const std::string& path);
    static void ResetState();

private:
    static void Report(const std::string& path, const std::string& message);
    static inline std::vector<TableLoadFailure> sFailures;
};

template <class TKey, class TValue>
bool BaseRefDataMgr::LoadNow(std::map<TKey, std::shared_ptr<TValue>>& _table, const std::string& path) {
    bool ok = true;
    Load_RefData(path, [&](const std::optional<std::string>& text) {
        if (!text) {
            Report(path, "the table is missing");
            ok = false;
            return;
        }
        ParsedTable table = D2TableMgr::LoadTableByText(path, *text);
        if (!table.error.empty()) {
            Report(path, table.error);
            ok = false;
            return;
        }
        RefBase::sLoadAbort.clear();
        if (!D2TableMgr::LoadByTable(_table, table)) {
            Report(path, RefBase::sLoadAbort);
            RefBase::sLoadAbort.clear();
            ok = false;
        }
    });
    return ok;
}

template <class TKey, class TValue>
engine::Routine BaseRefDataMgr::Co_LoadGeneric(std::map<TKey, std::shared_ptr<TValue>>& _table,
                                               std::optional<std::string> filePath) {
    ++pendings;
    const std::string path = filePath ? *filePath : DefaultPath(engine::SimpleTypeName<TValue>());
    LoadNow(_table, path);
    // Lowered also on failure: a broken table must not hold start-up on the loading screen.
    --pendings;
    co_await engine::WaitUntil{[] { return pendings < 1; }};
}

}  // namespace Kiln
