/*
 * Builds, reads and prints the value that carries Java arguments and results. Numeric reads share
 * one visitor that converts between the bool, integer and floating kinds, while the other reads
 * accept only the exact kind they name. Printing picks its format by kind, which is the index of
 * the alternative the variant holds.
 */
#include "engine/bridge/JavaValue.h"

#include "engine/bridge/JavaObject.h"
#include "engine/bridge/JavaProxy.h"
#include "engine/bridge/JavaRef.h"

namespace engine {

JavaValue::JavaValue(const JavaObject& object) {
    // A null handle leaves the variant on monostate, so the value reports Null instead of an
    // Object with nothing in it.
    if (object.ref()) mData = object.ref();
}

JavaValue::JavaValue(std::shared_ptr<JavaProxy> proxy) {
    if (proxy) mData = std::move(proxy);
}

namespace {
template <class T, class Variant>
T NumberOf(const Variant& data) {
    return std::visit(
        [](const auto& v) -> T {
            using V = std::decay_t<decltype(v)>;
            // A bool counts as arithmetic, so true reads as 1, and a Double of 2.9 read as an int
            // gives 2. A floating value must fit the integer type asked for, because the cast is
            // undefined otherwise.
            if constexpr (std::is_arithmetic_v<V>) return static_cast<T>(v);
            return T{};
        },
        data);
}
}  // namespace

std::string JavaShortName(const std::string& className) {
    const std::size_t dot = className.rfind('.');
    // For "a.b.Outer$Inner" the last dot is at index 3, so the text from index 4 is kept.
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

bool JavaValue::AsBool() const {
    // Stricter than the numeric reads: an Int of 1 gives false here.
    const bool* v = std::get_if<bool>(&mData);
    return v && *v;
}
std::int32_t JavaValue::AsInt() const {
    return NumberOf<std::int32_t>(mData);
}
std::int64_t JavaValue::AsLong() const {
    return NumberOf<std::int64_t>(mData);
}
float JavaValue::AsFloat() const {
    return NumberOf<float>(mData);
}
double JavaValue::AsDouble() const {
    return NumberOf<double>(mData);
}

std::string JavaValue::AsString() const {
    const std::string* v = std::get_if<std::string>(&mData);
    return v ? *v : std::string();
}

JavaObject JavaValue::AsObject() const {
    const auto* v = std::get_if<std::shared_ptr<JavaRef>>(&mData);
    return v ? JavaObject(*v) : JavaObject();
}

std::shared_ptr<JavaProxy> JavaValue::AsProxy() const {
    const auto* v = std::get_if<std::shared_ptr<JavaProxy>>(&mData);
    return v ? *v : nullptr;
}

namespace {
// Appended, not concatenated: GCC 12 at -O3 warns falsely about overlap in `"\"" + s + "\""`.
std::string Quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}
}  // namespace

std::string JavaValue::Describe() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return AsBool() ? "true" : "false";
        case Kind::Int:
        case Kind::Long:
            return std::to_string(AsLong());
        case Kind::Float:
        case Kind::Double:
            // std::to_string writes six decimals, so 1.5 prints as 1.500000.
            return std::to_string(AsDouble());
        case Kind::String:
            return Quoted(AsString());
        case Kind::Object:
            return "object " + JavaShortName(AsObject().className());
        case Kind::Proxy:
            return "proxy " + JavaShortName(AsProxy()->interfaceName());
    }
    return {};
}

}  // namespace engine
