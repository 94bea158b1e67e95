/*
 * Edits one line of UTF-8 text while the field is focused. OnSelect starts the edit, Update then
 * applies keys, typed text and the caret's blink each frame, and OnDeselect ends it and reports
 * the final text. The caret is a byte offset into the text and has to stay on a code point
 * boundary, so movement and deletion step by whole code points. Edits by keys, typing or SetText
 * refresh the shown text before onValueChanged is emitted.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLines.h"

namespace engine {

namespace {

std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        NextCodepoint(s, i);
        ++n;
    }
    return n;
}

}  // namespace

// Submit is claimed although OnSubmit does nothing: Return is handled in Update.
EventMask InputField::HandledEvents() const {
    return Selectable::HandledEvents() | MaskOf(PointerEventType::Submit);
}

void InputField::SetText(std::string text) {
    // Equal text emits nothing, so a handler that writes the same value back does not loop.
    if (text == mText) return;
    mText = std::move(text);
    // The old offset could lie past the end of the new text or inside one of its code points.
    mCaret = mText.size();
    ShowText();
    onValueChanged.Emit(mText);
}

void InputField::ShowText() {
    if (textComponent) {
        textComponent->richText = false;  // typed '<' must stay visible
        textComponent->SetText(mText);
    }
    if (placeholder) placeholder->gameObject().SetActive(mText.empty());
}

bool InputField::Accepts(char32_t c) const {
    // Control characters, line breaks among them, are never inserted, which keeps the text on one
    // line.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType) {
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || c == '-';
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || c == '-' || c == '.';
        default:
            return true;
    }
}

// Filters the typed text first and inserts what is left in one go, so a burst of input emits one
// change. The limit counts code points while the caret moves by bytes: with limit 5 and text
// "abcd", typing "xy" adds only x.
void InputField::Insert(std::string_view typed) {
    std::size_t count = CodePointCount(mText);
    std::string accepted;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodepoint(typed, i);
        if (!Accepts(c) || (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)))
            continue;
        accepted.append(typed.substr(start, i - start));
        ++count;
    }
    if (accepted.empty()) return;
    mText.insert(mCaret, accepted);
    mCaret += accepted.size();
    ShowText();
    onValueChanged.Emit(mText);
}

void InputField::HandleKeys() {
    bool changed = false;
    if (Input::GetKeyPressed(KeyCode::Backspace) && mCaret > 0) {
        // For "aé" with the caret at byte 3, this gives 1, so both bytes of the é go and the caret
        // lands after the a.
        const std::size_t from = PreviousCodePoint(mText, mCaret);
        mText.erase(from, mCaret - from);
        mCaret = from;
        changed = true;
    }
    if (Input::GetKeyPressed(KeyCode::Delete) && mCaret < mText.size()) {
        std::size_t to = mCaret;
        NextCodepoint(mText, to);
        mText.erase(mCaret, to - mCaret);
        changed = true;
    }
    if (Input::GetKeyPressed(KeyCode::Left)) mCaret = PreviousCodePoint(mText, mCaret);
    if (Input::GetKeyPressed(KeyCode::Right) && mCaret < mText.size()) NextCodepoint(mText, mCaret);
    if (Input::GetKeyPressed(KeyCode::Home)) mCaret = 0;
    if (Input::GetKeyPressed(KeyCode::End)) mCaret = mText.size();
    // Backspace and Delete in the same frame share one refresh and one signal; moving the caret
    // alone emits none.
    if (changed) {
        ShowText();
        onValueChanged.Emit(mText);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!mFocused) return;
    HandleKeys();
    // Typed text goes in before Return is tested, so characters from the same frame are part of
    // the text that onEndEdit reports.
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Return)) {
        EventSystem::Instance().SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
        // Going on to PlaceCaret could show the caret again after OnDeselect has hidden it.
        return;
    }
    // Unscaled time keeps the caret blinking while the game's time is slowed or stopped.
    mBlinkTime += Time::UnscaledDeltaTime();
    PlaceCaret();
}

void InputField::EnsureCaret() {
    // The caret is made once and then reused; OnDeselect only hides it.
    if (mCaretImage || !textComponent) return;
    RectTransform* caret = RectTransform::Create("Caret", &textComponent->transform());
    caret->SetPivot({0.f, 0.f});
    mCaretImage = caret->gameObject().AddComponent<Image>();
    // Presses on the caret must reach what lies beneath it.
    mCaretImage->raycastTarget = false;
    mCaretImage->color = textComponent->color;
}

void InputField::PlaceCaret() {
    if (!mCaretImage || !textComponent) return;
    RectTransform& caret = mCaretImage->rectTransform();
    const Vec2 at = textComponent->CaretLocalPosition(mCaret);
    const UiRect textRect = textComponent->rectTransform().rect();
    // Anchored to the text's bottom-left corner, so the local point maps directly.
    caret.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    caret.SetSizeDelta({caretWidth, textComponent->lineHeight()});
    // If the text's rectangle starts at x -50 and the caret belongs at -20, the anchored x is 30.
    caret.SetAnchoredPosition(at - textRect.min);
    // Shown for the first half of each blink: at rate 0.85, 0.5 s gives 0.425, visible, and 1 s
    // gives 0.85, hidden. A rate of zero or less never hides it.
    const bool visible = caretBlinkRate <= 0.f || std::fmod(mBlinkTime * caretBlinkRate, 1.f) < 0.5f;
    mCaretImage->gameObject().SetActive(visible);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (mFocused) return;
    mFocused = true;
    mCaret = mText.size();
    mBlinkTime = 0.f;
    EnsureCaret();
    PlaceCaret();
    onSelect.Emit();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!mFocused) return;
    // Cleared before the signals, so handlers already see the field as not focused and a nested
    // deselect returns early.
    mFocused = false;
    if (mCaretImage) mCaretImage->gameObject().SetActive(false);
    onDeselect.Emit();
    onEndEdit.Emit(mText);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (mFocused && EventSystem::Instance().currentSelectedGameObject() == &gameObject())
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    mFocused = false;
}

void InputField::LoadFields(const FieldReader& fields) {
    Selectable::LoadFields(fields);
    if (fields.Has("textComponent")) textComponent = fields.ComponentRef<Text>("textComponent");
    if (fields.Has("placeholder")) placeholder = fields.ComponentRef<Graphic>("placeholder");
    characterLimit = fields.Int("characterLimit", characterLimit);
    if (fields.Has("contentType")) {
        const std::string type = fields.String("contentType");
        contentType = type == "IntegerNumber"   ? InputContentType::IntegerNumber
                      : type == "DecimalNumber" ? InputContentType::DecimalNumber
                                                : InputContentType::Standard;
    }
    mText = fields.String("text", mText);
    mCaret = mText.size();
}

}  // namespace engine
