#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/PointerEvent.h"

namespace engine {
class Animation;
class Button;
class EventTrigger;
class Graphic;
class Text;
struct TextureImage;
}  // namespace engine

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

    // ---- User interface: hit test and one-line control setters (UtilUi.cpp) ----
    // Every setter does nothing when handed no control, as templates may leave one out.

    /// A UI element on a UI layer (5 or 3) is under the pointer: the tap is not the world's.
    static bool IsPointerOverUIObject();

    /// `format` with "{0}", "{1}", ... replaced by the arguments ("{{" and "}}" write a brace);
    /// numbers in the en-US default text form. A placeholder without an argument stays as written;
    /// without arguments the text is set as it is.
    template <class... Args>
    static void SetText(engine::Text* text, std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0)
            SetPlainText(text, std::string(format));
        else
            SetPlainText(text, Format(format, {ArgText(args)...}));
    }
    /// A float in its default text form ("1.5", "7").
    static void SetText(engine::Text* text, float value);
    /// A date as year-month-day without padding ("2024-3-7").
    static void SetText(engine::Text* text, std::chrono::year_month_day date);
    static std::string Format(std::string_view format, std::initializer_list<std::string> args);

    /// Picture or text colour: the alpha alone, or the colour keeping its alpha.
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    static void SetRGB(engine::Graphic* graphic, const glm::vec3& rgb);
    /// The picture of a button (its target graphic's image).
    static void SetSprite(engine::Button* button, const engine::TextureImage* sprite);
    /// The colour of a (rich) text, alpha included.
    static void SetColor(engine::Text* text, const glm::vec4& color);

    using PointerHandler = std::function<void(const engine::PointerEvent&)>;
    /// Adds a handler for one kind of pointer event; the token removes it again. 0 without a trigger.
    static std::uint64_t AddListener(engine::EventTrigger* trigger, engine::PointerEventType type,
                                     PointerHandler handler);
    static void RemoveListener(engine::EventTrigger* trigger, engine::PointerEventType type,
                               std::uint64_t token);

    // ---- Animation poses (UtilAnim.cpp) ----

    /// Freezes `animation` in the pose of its default clip (or `animName`) at `pos` seconds; -1 is
    /// the clip's end. False when the clip does not exist.
    static bool SeekPos(engine::Animation* animation, float pos);
    static bool SeekPos(engine::Animation* animation, std::string_view animName, float pos);

private:
    static void SetPlainText(engine::Text* text, std::string value);
    static std::string ArgText(std::string_view value) { return std::string(value); }
    static std::string ArgText(double value);
    static std::string ArgText(float value);
    template <std::integral I>
    static std::string ArgText(I value) {
        return std::to_string(value);
    }
};

}  // namespace Brisk
