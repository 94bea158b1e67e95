#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Brisk {

/// A serialisable box around one dictionary value.
template <class T>
struct Storage {
    T data{};
};

/// A map that the serialiser sees as two parallel arrays, `m_keys` and `m_values`. The arrays
/// exist only around serialisation: OnBeforeSerialize fills them from the map, and
/// OnAfterDeserialize loads them into the map and drops them.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public std::map<TKey, TValue> {
public:
    using Map = std::map<TKey, TValue>;

    SerializableDictionaryBase() = default;
    explicit SerializableDictionaryBase(const Map& other) : Map(other) {}
    virtual ~SerializableDictionaryBase() = default;

    /// Replaces the contents with a copy of `other`.
    void CopyFrom(const Map& other) {
        Map::clear();
        for (const auto& [key, value] : other)
            Map::emplace(key, value);
    }

    void OnBeforeSerialize() {
        const std::size_t count = Map::size();
        m_keys = std::vector<TKey>(count);
        m_values = std::vector<TValueStorage>(count);
        std::size_t index = 0;
        for (const auto& [key, value] : *this) {
            (*m_keys)[index] = key;
            SetValue(*m_values, index, value);
            ++index;
        }
    }

    /// Loads the arrays when both exist with the same length (a later duplicate key wins);
    /// otherwise the map keeps what it had.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
        Map::clear();
        for (std::size_t i = 0; i < m_keys->size(); ++i)
            Map::insert_or_assign((*m_keys)[i], GetValue(*m_values, i));
        m_keys.reset();
        m_values.reset();
    }

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

protected:
    virtual TValue GetValue(const std::vector<TValueStorage>& array, std::size_t index) const = 0;
    virtual void SetValue(std::vector<TValueStorage>& array, std::size_t index, const TValue& value) = 0;
};

/// Values wrapped in a TValueStorage (a Storage<TValue>), for value types the serialiser cannot
/// hold in an array directly.
template <class TKey, class TValue, class TValueStorage = TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
public:
    using SerializableDictionaryBase<TKey, TValue, TValueStorage>::SerializableDictionaryBase;

protected:
    TValue GetValue(const std::vector<TValueStorage>& array, std::size_t index) const override {
        return array[index].data;
    }
    void SetValue(std::vector<TValueStorage>& array, std::size_t index, const TValue& value) override {
        array[index] = TValueStorage{};
        array[index].data = value;
    }
};

/// Values stored in the array as they are.
template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue, TValue> : public SerializableDictionaryBase<TKey, TValue, TValue> {
public:
    using SerializableDictionaryBase<TKey, TValue, TValue>::SerializableDictionaryBase;

protected:
    TValue GetValue(const std::vector<TValue>& array, std::size_t index) const override {
        return array[index];
    }
    void SetValue(std::vector<TValue>& array, std::size_t index, const TValue& value) override {
        array[index] = value;
    }
};

}  // namespace Brisk
