#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Image;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

/// A one-line text entry. Selecting it (press, or SetSelectedGameObject) focuses it; while focused
/// it takes typed text and the editing keys (Backspace, Delete, Left, Right, Home, End) and shows
/// a blinking caret; Return or losing the selection ends the edit (onEndEdit).
class InputField : public Selectable {
public:
    Text* textComponent = nullptr;   // shows the text (rich text is switched off on it)
    Graphic* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;          // code points; 0: no limit
    InputContentType contentType = InputContentType::Standard;
    float caretBlinkRate = 0.85f;  // blinks per second
    float caretWidth = 2.f;        // canvas units

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<> onSelect;
    Signal<> onDeselect;

    const std::string& text() const { return mText; }
    void SetText(std::string text);
    bool isFocused() const { return mFocused; }
    /// Byte offset of the caret in the text.
    std::size_t caretPosition() const { return mCaret; }
    /// The caret object while focused (for tests and looks), else nullptr.
    Image* caret() const { return mCaretImage; }

    EventMask HandledEvents() const override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override {}
    void Update() override;
    void OnDisable() override;
    void LoadFields(const FieldReader& fields) override;

private:
    void Insert(std::string_view typed);
    bool Accepts(char32_t c) const;
    void HandleKeys();
    void ShowText();
    void PlaceCaret();
    void EnsureCaret();

    std::string mText;
    std::size_t mCaret = 0;
    bool mFocused = false;
    float mBlinkTime = 0.f;
    Image* mCaretImage = nullptr;
};

}  // namespace engine
