/*
 * Builds short texts for amounts and countdowns, reads the local clock and offers small curve,
 * rotation and random helpers. ShortStr splits an amount into a mantissa and a power of a
 * thousand, rounds the mantissa to an integer and joins WriteMantissa's text with a suffix from a
 * table built at compile time. Both clock methods add the zone offset and the same epoch shift, so
 * their values can be compared.
 */
#include "framework/util/Util.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/io/TextFormat.h"

namespace Brisk {

namespace {

constexpr char kFirstLetters[] = {'a', 'b', 'c', 'd', 'f', 'g'};
constexpr int kLetterSymbols = 6 * 26;

constexpr std::array<char, kLetterSymbols * 2> MakeLetterPairs() {
    std::array<char, kLetterSymbols * 2> pairs{};
    for (int i = 0; i < kLetterSymbols; ++i) {
        // i = 27 gives "bb": 27 / 26 = 1 picks the second entry of kFirstLetters and 27 % 26 = 1
        // the second letter of the alphabet.
        pairs[2 * i] = kFirstLetters[i / 26];
        pairs[2 * i + 1] = static_cast<char>('a' + i % 26);
    }
    return pairs;
}

// The views in the symbol table point into this array, so it must live as long as they do.
constexpr std::array<char, kLetterSymbols* 2> kLetterPairs = MakeLetterPairs();

constexpr std::array<std::string_view, 161> MakeSymbols() {
    // Five fixed entries and 6 * 26 = 156 pairs fill the 161 places. The pairs lie side by side
    // without a terminator, so a symbol has to be copied by its size.
    std::array<std::string_view, 161> table{"", "K", "M", "B", "T"};
    for (int i = 0; i < kLetterSymbols; ++i)
        table[5 + i] = std::string_view(kLetterPairs.data() + 2 * i, 2);
    return table;
}

/// 10^(3k) for every k a finite double reaches, each correctly rounded (parsed, not multiplied).
const std::array<double, 103>& PowersOfThousand() {
    static const std::array<double, 103> table = [] {
        std::array<double, 103> powers{};
        // The last exponent is 3 * 102 = 306, as the largest double is about 1.8e308. The longest
        // text, "1e306", fits the eight characters.
        for (int k = 0; k < 103; ++k) {
            char text[8] = "1e";
            char* end = std::to_chars(text + 2, text + sizeof text, 3 * k).ptr;
            std::from_chars(text, end, powers[k]);
        }
        return powers;
    }();
    return table;
}

/// Writes `scaled` / 10^decimals without trailing zeros, e.g. (120, 2) -> "1.2", (1000, 0) -> "1000".
char* WriteMantissa(std::int64_t scaled, int decimals, char* out) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    int count = static_cast<int>(end - digits);
    // With no more digits than decimals the integer part is empty: (5, 2) writes a zero, the
    // point, one padding zero and the 5, giving "0.05".
    int integerDigits = count > decimals ? count - decimals : 0;
    if (integerDigits == 0) *out++ = '0';
    std::memcpy(out, digits, integerDigits);
    out += integerDigits;
    // Trimming stops at the integer part, so 1000 with no decimals keeps its zeros.
    int fractionEnd = count;
    while (fractionEnd > integerDigits && digits[fractionEnd - 1] == '0')
        --fractionEnd;
    if (fractionEnd == integerDigits) return out;
    *out++ = '.';
    for (int pad = count; pad < decimals; ++pad)
        *out++ = '0';
    std::memcpy(out, digits + integerDigits, fractionEnd - integerDigits);
    return out + (fractionEnd - integerDigits);
}

/// Amounts below 1000, negative ones included.
std::string SmallAmountText(double num, bool showDecimal) {
    if (!showDecimal) return engine::text::DoubleToString(std::ceil(num));
    // From 2^52 on a double has no cents to round; scaling it could overflow to infinity.
    if (std::fabs(num) >= 4503599627370496.0) return engine::text::DoubleToString(num);
    return engine::text::DoubleToString(engine::text::RoundHalfEven(num * 100) / 100);
}

void Write2Digits(std::int64_t value, char* out) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

constexpr std::int64_t kUnixEpochFromYearOne = 62135596800;

/// The local time zone's offset from UTC at `utcSeconds`, daylight saving included.
std::int64_t LocalOffsetSeconds(std::time_t utcSeconds) {
    std::tm local{};
    // When the conversion fails the offset is 0, and the clock methods then count in UTC.
    if (!localtime_r(&utcSeconds, &local)) return 0;
    return local.tm_gmtoff;
}

}  // namespace

constinit const std::array<std::string_view, 161> Util::symbols = MakeSymbols();
constinit const std::array<std::string_view, 6> Util::suffixes = {" B", " KB", " MB", " GB", " TB", " PB"};

std::string Util::ShortStr(double num, bool showDecimal) {
    // NaN and positive infinity are not below 1000 and would reach the logarithm, whose result
    // could not be cast to int.
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return "inf";
    if (num < 1000) return SmallAmountText(num, showDecimal);
    // 45678 has e = 4, so k = 1 and decimals = 1; 45.678 is scaled and rounded to 457, and the
    // text is "45.7K".
    int e = static_cast<int>(std::log10(num));
    int k = e / 3;
    int decimals = 2 - e % 3;  // three significant digits
    constexpr double kScale[] = {1, 10, 100};
    double mantissa = num / PowersOfThousand()[k];
    auto scaled = static_cast<std::int64_t>(engine::text::RoundHalfEven(mantissa * kScale[decimals]));
    std::string_view suffix = k < static_cast<int>(symbols.size()) ? symbols[k] : "zz";
    char buffer[32];
    char* end = WriteMantissa(scaled, decimals, buffer);
    std::memcpy(end, suffix.data(), suffix.size());
    return std::string(buffer, end + suffix.size());
}

std::string Util::GetTimeDesc(double _second, bool containZero) {
    // An exact 0 is needed for the dashes; 0.5 is cut to 0 further down and shows as "00:00".
    if (_second == 0 && !containZero) return "--:--";
    // NaN and negative counts show as zero; the cap keeps the day count inside an int64.
    std::int64_t s = _second > 0 ? static_cast<std::int64_t>(std::fmin(_second, 9e18)) : 0;
    std::int64_t hours = s / 3600;
    char buffer[40];
    char* out = buffer;
    if (hours >= 24) {
        out = std::to_chars(out, buffer + 20, hours / 24).ptr;
        *out++ = 'D';
        *out++ = ' ';
    }
    // Tests the total hours, not those left over after the days, so a full day still shows its
    // hour: 86400 gives "1D 0:00:00" and 90061 gives "1D 1:01:01".
    if (hours > 0) {
        out = std::to_chars(out, out + 3, hours % 24).ptr;
        *out++ = ':';
    }
    Write2Digits(s % 3600 / 60, out);
    out[2] = ':';
    Write2Digits(s % 60, out + 3);
    return std::string(buffer, out + 5);
}

std::int64_t Util::CurrentSeconds() {
    using namespace std::chrono;
    auto unixSeconds = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    return unixSeconds + LocalOffsetSeconds(static_cast<std::time_t>(unixSeconds)) + kUnixEpochFromYearOne;
}

double Util::CurrentSecondsOfDouble() {
    using namespace std::chrono;
    auto unixMicros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::int64_t wholeSeconds = unixMicros / 1000000;
    std::int64_t offset = LocalOffsetSeconds(static_cast<std::time_t>(wholeSeconds));
    // The whole seconds are summed as integers first. At this size, above 6.2e10, neighbouring
    // doubles lie about 8 microseconds apart, which limits how fine the result can be.
    return static_cast<double>(wholeSeconds + offset + kUnixEpochFromYearOne) +
           static_cast<double>(unixMicros % 1000000) / 1e6;
}

glm::vec3 Util::GetBezierPoint(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center,
                               float t) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. t is not clamped.
    float u = 1 - t;
    return u * u * start + 2 * t * u * center + t * t * end;
}

glm::vec3 Util::GetRotPos(const glm::vec3& pos1, const glm::vec3& centerPos, float angle, bool yAxis) {
    // A positive angle turns +x towards +z, or towards +y in the other plane: with yAxis, an
    // offset of (1, 0, 0) at 90 degrees becomes (0, 0, 1).
    float radians = glm::radians(angle);
    float cos = std::cos(radians);
    float sin = std::sin(radians);
    float dx = pos1.x - centerPos.x;
    if (yAxis) {
        float dz = pos1.z - centerPos.z;
        return {centerPos.x + dx * cos - dz * sin, centerPos.y, centerPos.z + dz * cos + dx * sin};
    }
    float dy = pos1.y - centerPos.y;
    return {centerPos.x + dx * cos - dy * sin, centerPos.y + dy * cos + dx * sin, centerPos.z};
}

int Util::RangeWithMax(int min, int max) {
    // Range leaves out its upper bound, hence max + 1.
    if (max < std::numeric_limits<int>::max()) return engine::Random::Range(min, max + 1);
    // max + 1 would overflow: draw one lower and shift up.
    if (min > std::numeric_limits<int>::min()) return engine::Random::Range(min - 1, max) + 1;
    // Here min and max span every int, so a raw draw is used as it is.
    return static_cast<int>(engine::Random::Stream().NextUInt());
}

}  // namespace Brisk
