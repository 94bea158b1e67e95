#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace Brisk {

/// Static helpers shared by the whole game. The declarations are grouped by the file that
/// defines them; add a group (and its .cpp) rather than growing an existing one.
class Util {
public:
    Util() = delete;

    // ---- Number and time texts, clock, small maths (Util.cpp) ----

    /// Magnitude suffixes: index k stands for 10^(3k). "", "K", "M", "B", "T", then "aa" .. "gz"
    /// with first letters a, b, c, d, f, g (no e, which would read as an exponent).
    static const std::array<std::string_view, 161> symbols;
    /// Byte-size suffixes.
    static const std::array<std::string_view, 6> suffixes;

    /// Short text of an amount: three significant digits and a magnitude suffix from 1000 on
    /// ("1.23K", "123ab", "1000K" for 999999); below 1000 the ceiling ("1000" for 999.2), or with
    /// `showDecimal` the amount rounded to cents ("12.5"). Infinities give "inf", NaN gives "NaN".
    static std::string ShortStr(double num, bool showDecimal = false);
    static std::string ShortStr(float num, bool showDecimal = false) {
        return ShortStr(static_cast<double>(num), showDecimal);
    }
    /// Integer amounts would be ambiguous between the two overloads above.
    template <std::integral I>
    static std::string ShortStr(I num, bool showDecimal = false) {
        return ShortStr(static_cast<double>(num), showDecimal);
    }

    /// Countdown text: "mm:ss" below an hour, "h:mm:ss" below a day, "dD h:mm:ss" from a day on.
    /// Exactly 0 gives "--:--" unless `containZero`. Fractions are dropped; negative or NaN
    /// seconds count as 0.
    static std::string GetTimeDesc(double _second, bool containZero);

    /// The device's local date and time in whole seconds since 0001-01-01 00:00. Every stored
    /// timestamp uses this clock, so moving the device clock or time zone moves them.
    static std::int64_t CurrentSeconds();
    /// The same clock with the fraction of the second.
    static double CurrentSecondsOfDouble();

    /// Quadratic Bezier through `start` and `end` with control point `center`, t in [0, 1].
    static glm::vec3 GetBezierPoint(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center,
                                    float t);
    /// Rotates `pos1` about `centerPos` by `angle` degrees: in the x-z plane when `yAxis`, else in
    /// the x-y plane. The coordinate along the axis is taken from the centre.
    static glm::vec3 GetRotPos(const glm::vec3& pos1, const glm::vec3& centerPos, float angle, bool yAxis);

    /// A random int in [min, max], both ends included, from the game's random stream.
    static int RangeWithMax(int min, int max);
    static int SelectMax(int one, int two) { return one > two ? one : two; }
    static int SelectMin(int one, int two) { return one < two ? one : two; }
};

}  // namespace Brisk
