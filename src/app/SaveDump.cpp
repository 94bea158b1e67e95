/*
 * Writes a settings store as text, one escaped line per entry. DumpSave visits the variant held by
 * each entry and picks the type word at compile time; keys and string values pass through Escape,
 * so a tab or line break in the data cannot be taken for a separator.
 */
#include "app/SaveDump.h"

#include <type_traits>

#include "engine/io/TextFormat.h"

namespace kiln_app {

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            // Doubled so that the escapes stay unambiguous: a backslash followed by t becomes \\t,
            // while a real tab becomes \t.
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void DumpSave(const engine::SettingsStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.AllEntries()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::int32_t>)
                    out << Escape(key) << "\tint\t" << v << '\n';
                else if constexpr (std::is_same_v<V, float>)
                    out << Escape(key) << "\tfloat\t" << engine::text::FloatToString(v) << '\n';
                else
                    out << Escape(key) << "\tstring\t" << Escape(v) << '\n';
            },
            value);
    }
}

}  // namespace kiln_app
