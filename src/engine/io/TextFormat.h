#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

/// Number texts in the "en-US" style, never through the process locale: "." decimal point,
/// no digit grouping, "-" sign.

/// General format with at most 15 significant digits, no trailing zeros; exponent form
/// "1.23456789012346E+17" / "1.5E+20" / "1E-05" once the exponent is >= 15 or < -4.
/// Non-finite values are written "NaN", "Infinity" and "-Infinity".
std::string DoubleToString(double value);
/// The text of DoubleToString held in place, for callers that must not allocate.
struct DoubleText {
    char chars[32];
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};
DoubleText FormatDouble(double value);
/// The same rules with the shortest text that reads back to the same float (at most 9 digits).
std::string FloatToString(float value);

/// Parses a whole text (surrounding white space allowed) as a double; accepts what
/// DoubleToString writes, including "NaN", "Infinity", "-Infinity". Empty optional on failure.
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// Rounds to the nearest integer, ties to the even integer (independent of the FPU mode).
double RoundHalfEven(double value);

}  // namespace engine::text
