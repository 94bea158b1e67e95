/*
 * Fills text templates and passes values on to UI controls. The variadic SetText turns its
 * arguments into strings with ArgText, Format puts them into the template, and SetPlainText hands
 * the result to the control. The control setters test their pointer first, so callers can pass on
 * a control that was not found.
 */
#include <string>

#include "engine/io/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace Brisk {

namespace {

// Reads "{n}" at `at` (pointing at '{'); the index, or -1 when it is not a placeholder.
int PlaceholderAt(std::string_view format, std::size_t at, std::size_t& end) {
    // `end` is meaningful to the caller when an index comes back: it then marks the closing brace.
    // Empty braces and anything but digits between them give -1.
    end = format.find('}', at);
    if (end == std::string_view::npos || end == at + 1) return -1;
    int index = 0;
    for (std::size_t i = at + 1; i < end; ++i) {
        if (format[i] < '0' || format[i] > '9') return -1;
        index = index * 10 + (format[i] - '0');
    }
    return index;
}

}  // namespace

bool Util::IsPointerOverUIObject() {
    return engine::EventSystem::Instance().IsPointerOverUI();
}

// Doubled braces are tested before placeholders: "{{{0}}}" with the argument 7 writes a brace,
// then 7, then a brace, giving "{7}".
std::string Util::Format(std::string_view format, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = 0;
        const int index = c == '{' ? PlaceholderAt(format, i, end) : -1;
        // Just the brace is copied here; the loop then copies the rest of the unmatched
        // placeholder as plain text.
        if (index < 0 || static_cast<std::size_t>(index) >= args.size()) {
            out += c;
            continue;
        }
        out += *(args.begin() + index);
        // Continues after the closing brace of the template, so braces inside an inserted argument
        // are not expanded.
        i = end;
    }
    return out;
}

std::string Util::ArgText(double value) {
    return engine::text::DoubleToString(value);
}

std::string Util::ArgText(float value) {
    return engine::text::FloatToString(value);
}

void Util::SetPlainText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Util::SetText(engine::Text* text, float value) {
    SetPlainText(text, engine::text::FloatToString(value));
}

void Util::SetText(engine::Text* text, std::chrono::year_month_day date) {
    // The casts turn the calendar types into integers that ArgText accepts, and these print
    // without leading zeros.
    SetText(text, "{0}-{1}-{2}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()));
}

void Util::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

void Util::SetRGB(engine::Graphic* graphic, const glm::vec3& rgb) {
    if (graphic) graphic->SetRGB(rgb);
}

void Util::SetSprite(engine::Button* button, const engine::TextureImage* sprite) {
    if (!button) return;
    auto* image = dynamic_cast<engine::Image*>(button->targetGraphic);
    // A button whose target graphic is missing or is not an Image falls back to the Image on its
    // own object; without one nothing changes.
    if (!image) image = button->gameObject().GetComponent<engine::Image>();
    if (image) image->sprite = sprite;
}

void Util::SetColor(engine::Text* text, const glm::vec4& color) {
    if (text) text->color = color;
}

std::uint64_t Util::AddListener(engine::EventTrigger* trigger, engine::PointerEventType type,
                                PointerHandler handler) {
    return trigger ? trigger->Add(type, std::move(handler)) : 0;
}

void Util::RemoveListener(engine::EventTrigger* trigger, engine::PointerEventType type, std::uint64_t token) {
    if (trigger) trigger->Remove(type, token);
}

}  // namespace Brisk
