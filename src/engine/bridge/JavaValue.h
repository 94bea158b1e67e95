#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
class JavaProxy;
class JavaRef;

/// One argument or result of a Java call: null, a primitive, a string, an object or an interface
/// proxy of ours. Reading a value as another kind gives that kind's zero.
class JavaValue {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, Object, Proxy };

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool v) : mData(v) {}
    JavaValue(std::int32_t v) : mData(v) {}
    JavaValue(std::int64_t v) : mData(v) {}
    JavaValue(float v) : mData(v) {}
    JavaValue(double v) : mData(v) {}
    JavaValue(const char* v) : mData(std::string(v)) {}
    JavaValue(std::string v) : mData(std::move(v)) {}
    JavaValue(const JavaObject& object);
    JavaValue(std::shared_ptr<JavaProxy> proxy);

    Kind kind() const { return static_cast<Kind>(mData.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    /// A null object unless this holds an object.
    JavaObject AsObject() const;
    std::shared_ptr<JavaProxy> AsProxy() const;

    /// A short text for call journals: 30, "text", object Outer$Inner, proxy Interface (no package).
    std::string Describe() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 std::shared_ptr<JavaRef>, std::shared_ptr<JavaProxy>>
        mData;
};

using JavaArgs = std::vector<JavaValue>;

/// The class name without its package: "a.b.Outer$Inner" -> "Outer$Inner".
std::string JavaShortName(const std::string& className);

/// The outcome of a bridge call: a value, or the Java exception's text in `error`.
struct JavaResult {
    JavaValue value;
    std::string error;

    static JavaResult Fail(std::string message) { return {JavaValue(), std::move(message)}; }
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace engine
