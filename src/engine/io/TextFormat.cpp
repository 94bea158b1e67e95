#include "engine/io/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::text {

namespace {

std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Significant digits (no leading or trailing zeros) and the decimal exponent of the first one.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

/// Splits the output of to_chars in scientific form ("d.dddde+XX") into digits and exponent.
Decimal SplitScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    if (p != last) std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, last, d.exponent);
    return d;
}

char* WriteExponentForm(const Decimal& d, char* out) {
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = '.';
        std::memcpy(out, d.digits + 1, d.count - 1);
        out += d.count - 1;
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

char* WritePlainForm(const Decimal& d, char* out) {
    if (d.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > d.exponent; --i)
            *out++ = '0';
        std::memcpy(out, d.digits, d.count);
        return out + d.count;
    }
    for (int i = 0; i <= d.exponent; ++i)
        *out++ = i < d.count ? d.digits[i] : '0';
    if (d.count > d.exponent + 1) {
        *out++ = '.';
        std::memcpy(out, d.digits + d.exponent + 1, d.count - d.exponent - 1);
        out += d.count - d.exponent - 1;
    }
    return out;
}

/// The "G" layout: plain digits unless the exponent reaches `maxDigits` or falls below -4.
char* WriteGeneral(const Decimal& d, bool negative, int maxDigits, char* out) {
    if (negative) *out++ = '-';
    bool exponentForm = d.exponent >= maxDigits || d.exponent < -4;
    return exponentForm ? WriteExponentForm(d, out) : WritePlainForm(d, out);
}

/// Writes "NaN", "Infinity", "-Infinity" or "0"; returns nullptr for every other value.
template <class T>
char* WriteSpecial(T value, char* out) {
    const char* text = nullptr;
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Infinity" : "Infinity";
    } else if (value == 0) {
        text = "0";  // negative zero too, as the en-US general format writes it
    } else {
        return nullptr;
    }
    std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return out + length;
}

char* WriteDouble(double value, char* out) {
    if (char* end = WriteSpecial(value, out)) return end;
    char sci[32];
    auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific, 14);
    return WriteGeneral(SplitScientific(sci, result.ptr), value < 0, 15, out);
}

/// The power of ten of the leading non-zero digit of a valid number text, saturated.
long long DecimalMagnitude(std::string_view text) {
    constexpr long long kLimit = 100000;
    std::size_t exponentAt = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, exponentAt);
    std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return -kLimit;
    long long leading =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (exponentAt == std::string_view::npos) return leading;
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    long long exponent = 0;
    auto result = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (result.ec != std::errc()) return exponentText.front() == '-' ? -kLimit : kLimit;
    return leading + std::clamp(exponent, -kLimit, kLimit);
}

/// Too large a text reads as an infinity and too small a one as zero, as IEEE rounding does;
/// DoubleToString(DBL_MAX) is such a text, since it rounds up to 15 digits.
double OutOfRangeValue(std::string_view text) {
    bool negative = text.front() == '-';
    double magnitude = DecimalMagnitude(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace

DoubleText FormatDouble(double value) {
    DoubleText text;
    text.size = static_cast<std::size_t>(WriteDouble(value, text.chars) - text.chars);
    return text;
}

std::string DoubleToString(double value) {
    return std::string(FormatDouble(value).view());
}

std::string FloatToString(float value) {
    char buffer[32];
    char* end = WriteSpecial(value, buffer);
    if (!end) {
        char sci[32];
        auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific);
        Decimal d = SplitScientific(sci, result.ptr);
        // Shortest digits keep short values plain up to nine integer digits (1E+09 goes exponent).
        end = WriteGeneral(d, value<0, d.count> 9 ? d.count : 9, buffer);
    }
    return std::string(buffer, end);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // from_chars reads "inf" and "nan" too; only the spellings above are ours.
    char lead = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (lead != '.' && (lead < '0' || lead > '9')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return OutOfRangeValue(text);
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

double RoundHalfEven(double value) {
    // From 2^52 on every double is already an integer; below, value - floor is exact.
    if (!std::isfinite(value) || std::fabs(value) >= 4503599627370496.0) return value;
    double lower = std::floor(value);
    double fraction = value - lower;
    double result = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0)) result = lower + 1;
    return result == 0 ? std::copysign(0.0, value) : result;
}

}  // namespace engine::text
