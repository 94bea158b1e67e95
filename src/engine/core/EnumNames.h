#pragma once

#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

/// Specialise with `static constexpr std::array<EnumEntry<E>, N> kEntries` to give an enum its
/// member names (table cells, saved keys and object names use them).
template <class E>
struct EnumNames;

/// The member named `text`; letter case ignored when asked. Empty optional for an unknown name.
template <class E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = true) {
    auto equal = [ignoreCase](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    };
    for (const auto& entry : EnumNames<E>::kEntries)
        if (equal(entry.name, text)) return entry.value;
    return std::nullopt;
}

/// The member's name, or "" for a value without one.
template <class E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumNames<E>::kEntries)
        if (entry.value == value) return entry.name;
    return {};
}

/// Whether some member has the value 0 (an empty table cell reads as that member).
template <class E>
std::optional<E> EnumZero() {
    for (const auto& entry : EnumNames<E>::kEntries)
        if (static_cast<long long>(entry.value) == 0) return entry.value;
    return std::nullopt;
}

}  // namespace engine
