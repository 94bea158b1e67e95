#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableParser.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/io/TextFormat.h"

namespace Kiln {

/// The record being loaded: one line of a parsed table.
struct RecordView {
    const ParsedTable* table = nullptr;
    const TableRecord* record = nullptr;
};

/// Base of every reference record. A record class reads its columns in LoadByLine through the
/// typed getters, which report bad cells by table, position and column.
class RefBase {
public:
    virtual ~RefBase() = default;

    /// Load position of the record: 3 for the first record, then 4, 5, ...
    int line = 0;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    virtual void LoadByLine(const RecordView& value, int loadLine);

    /// The record being loaded (set during LoadByLine, cleared after each record).
    static inline const RecordView* lineValue = nullptr;
    /// Why the current load must stop (an enumeration cell naming no member); empty when fine.
    static inline std::string sLoadAbort;

protected:
    virtual std::string ClassName() const = 0;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    template <class E>
    E GetEnum(std::string_view key) const;

private:
    const std::string* Cell(std::string_view key) const;
    void ReportCell(std::string_view key, std::string_view text) const;
};

template <class E>
E RefBase::GetEnum(std::string_view key) const {
    const std::string* cell = Cell(key);
    if (cell && cell->empty()) {
        if (auto zero = engine::EnumZero<E>()) return *zero;
    }
    if (cell) {
        if (auto value = engine::ParseEnum<E>(*cell, true)) return *value;
    }
    ReportCell(key, cell ? *cell : std::string_view{});
    if (sLoadAbort.empty())
        sLoadAbort = "line " + std::to_string(line) + ", column " + std::string(key) + ": '" +
                     (cell ? *cell : std::string()) + "' names no " + engine::SimpleTypeName<E>();
    return E{};
}

/// The cache of one record class: records by key, and the same records in load order.
template <class T>
class RefRecord : public RefBase {
public:
    static inline std::map<int, std::shared_ptr<T>> cacheMap;
    static inline std::vector<std::shared_ptr<T>> loadOrder;

    /// The record with that key, or none after logging "error <class> key:<id>".
    static std::shared_ptr<T> GetRef(int id) {
        auto it = cacheMap.find(id);
        if (it != cacheMap.end()) return it->second;
        engine::Log::Error("error " + engine::SimpleTypeName<T>() + " key:" + std::to_string(id));
        return nullptr;
    }

    /// Stores a loaded record; a later record with the same key replaces the earlier one.
    static void Store(int key, std::shared_ptr<T> record) {
        auto [it, inserted] = cacheMap.try_emplace(key, record);
        if (!inserted) {
            for (auto& r : loadOrder)
                if (r == it->second) r = record;
            it->second = record;
            return;
        }
        loadOrder.push_back(std::move(record));
    }

    static void ClearCache() {
        cacheMap.clear();
        loadOrder.clear();
    }

protected:
    std::string ClassName() const override { return engine::SimpleTypeName<T>(); }
};

/// Fills T's cache from a parsed table; false (with RefBase::sLoadAbort set) when a record
/// could not be read.
template <class T>
bool LoadByTable(const ParsedTable& table) {
    int position = 3;
    for (const TableRecord& record : table.records) {
        auto ref = std::make_shared<T>();
        const std::string* keyCell = table.Cell(record, ref->GetFirstKeyName());
        int key = 0;
        if (keyCell) {
            if (auto parsed = engine::text::ParseInt(*keyCell)) key = *parsed;
        }
        RecordView view{&table, &record};
        RefBase::lineValue = &view;
        ref->LoadByLine(view, position);
        RefBase::lineValue = nullptr;
        if (!RefBase::sLoadAbort.empty()) return false;
        T::Store(key, std::move(ref));
        ++position;
    }
    return true;
}

}  // namespace Kiln
