#pragma once

#include <string>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/io/SettingsStore.h"

namespace Brisk {

/// A typed value mirroring one entry of the settings store. It reads the store once, when it is
/// constructed, and writes every new value straight back. An empty key name makes a memory-only
/// key that never touches the store (the empty name also stands for "no key").
///
/// C++ has no properties: read with Val(), write with SetVal(). Every write saves (when
/// persistent) and raises OnChange(new, old) then OnChange0(), even when the value is unchanged.
///
/// A base constructor cannot reach a subclass's LoadVal, so every concrete key calls InitVal()
/// from its own constructor.
template <class T>
class CfgKey {
public:
    using ValueType = T;

    /// A memory-only key holding `defalutVal`.
    explicit CfgKey(T defalutVal) : _val(std::move(defalutVal)) {}
    virtual ~CfgKey() = default;

    CfgKey(const CfgKey&) = delete;
    CfgKey& operator=(const CfgKey&) = delete;
    CfgKey(CfgKey&&) = default;
    CfgKey& operator=(CfgKey&&) = default;

    const std::string& Key() const { return _key; }
    bool IsPersistent() const { return _mIsPersistent; }
    const T& Val() const { return _val; }

    void SetVal(T value) {
        if (_mIsPersistent) SaveVal(PrefKey(), value);
        T old = std::move(_val);
        _val = std::move(value);
        OnChange.Emit(_val, old);
        OnChange0.Emit();
    }

    /// Changes the value where it lies and saves it, so a list is not copied for every change;
    /// the old value is copied only for OnChange listeners, which are handed it.
    template <class Edit>
    void EditVal(Edit&& edit) {
        if (!OnChange.Empty()) {
            T value = _val;
            edit(value);
            SetVal(std::move(value));
            return;
        }
        edit(_val);
        if (_mIsPersistent) SaveVal(PrefKey(), _val);
        OnChange0.Emit();
    }

    /// The store key actually used: the name unchanged.
    const std::string& PrefKey() const { return _key; }

    /// Writes the current value again.
    virtual void Save() {
        if (_mIsPersistent) SaveVal(PrefKey(), _val);
    }

    /// Deletes the store entry; the value in memory stays until the next construction.
    void ClearData() {
        if (_mIsPersistent) engine::SettingsStore::Instance().DeleteKey(PrefKey());
    }

    /// Raised on every write with (new value, old value).
    engine::Signal<T, T> OnChange;
    /// Raised on every write after OnChange.
    engine::Signal<> OnChange0;

protected:
    /// A persistent key when `key` is not empty; the value stays `defalutVal` until InitVal().
    CfgKey(std::string key, T defalutVal)
        : _key(std::move(key)), _mIsPersistent(!_key.empty()), _val(std::move(defalutVal)) {}

    /// Loads the stored value; concrete keys call it at the end of their constructor.
    void InitVal() {
        if (_mIsPersistent) _val = LoadVal(PrefKey(), _val);
    }

    virtual void SaveVal(const std::string& key, const T& val) {
        (void)key;
        (void)val;
    }
    virtual T LoadVal(const std::string& key, const T& defaultVal) {
        (void)key;
        return defaultVal;
    }

    std::string _key;
    bool _mIsPersistent = false;
    T _val;
};

}  // namespace Brisk
