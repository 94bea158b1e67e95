#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps one text showing its term in the current language. The text itself is reached through
/// a setter (a UI text's, a text mesh's), so this binding needs no UI type. While enabled it
/// re-translates whenever the language changes; on enable it catches up with a change it missed.
class LocalizedText : public Component {
public:
    using Setter = std::function<void(const std::string&)>;

    ~LocalizedText() override;

    /// Term and setter at once; the text is set right away when the binding is live.
    void Bind(std::string term, Setter setter);
    void SetTerm(std::string term);
    const std::string& term() const { return mTerm; }
    void SetSetter(Setter setter);

    /// Sends the translation of the term to the setter (nothing without a term or setter).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    /// Templates author the term: { "term": "Settings" }.
    void LoadFields(const FieldReader& fields) override;

private:
    void Disconnect();

    std::string mTerm;
    Setter mSetter;
    Signal<>::Token mToken = 0;
};

}  // namespace engine
