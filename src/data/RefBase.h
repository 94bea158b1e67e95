#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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

namespace detail {
template <class TKey>
TKey ParseKey(const std::string* cell) {
    if constexpr (std::is_same_v<TKey, std::string>) {
        return cell ? *cell : std::string();
    } else if constexpr (std::is_enum_v<TKey>) {
        auto value = cell ? engine::ParseEnum<TKey>(*cell, true) : std::nullopt;
        return value ? *value : TKey{};
    } else {
        auto value = cell ? engine::text::ParseInt(*cell) : std::nullopt;
        return value ? static_cast<TKey>(*value) : TKey{};
    }
}
}  // namespace detail

template <class TKey, class TValue>
bool D2TableMgr::LoadByTable(std::map<TKey, std::shared_ptr<TValue>>& _table, const ParsedTable& tableInfo) {
    int position = 3;
    for (const TableRecord& record : tableInfo.records) {
        if (!LoadGenericLineBySelf(_table, RecordView{&tableInfo, &record}, position)) return false;
        ++position;
    }
    return true;
}

template <class TKey, class TValue>
bool D2TableMgr::LoadGenericLineBySelf(std::map<TKey, std::shared_ptr<TValue>>& _table,
                                       const RecordView& _value, int _line) {
    auto ref = std::make_shared<TValue>();
    const TKey key = detail::ParseKey<TKey>(_value.table->Cell(*_value.record, ref->GetFirstKeyName()));
    RefBase::lineValue = &_value;
    ref->LoadByLine(_value, _line);
    RefBase::lineValue = nullptr;
    if (!RefBase::sLoadAbort.empty()) return false;
    // The record class's own cache also keeps the load order its look-ups search.
    if constexpr (std::is_same_v<TKey, int>) {
        if (&_table == &TValue::cacheMap) {
            TValue::Store(key, std::move(ref));
            return true;
        }
    }
    _table[key] = std::move(ref);
    return true;
}

}  // namespace Kiln
