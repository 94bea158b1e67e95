/*
 * Pushes a translated term into a setter on enable, on binding while active, and on each language
 * change while connected.
 */
#include "engine/i18n/LocalizedText.h"

#include "engine/assets/FieldReader.h"
#include "engine/i18n/Localization.h"

namespace engine {

LocalizedText::~LocalizedText() {
    // The connected handler captures this, so it must not outlive the component.
    Disconnect();
}

void LocalizedText::Bind(std::string term, Setter setter) {
    mTerm = std::move(term);
    mSetter = std::move(setter);
    if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetTerm(std::string term) {
    // The by-value parameters take the old setter out before Bind moves it back in, so it
    // survives.
    Bind(std::move(term), std::move(mSetter));
}

void LocalizedText::SetSetter(Setter setter) {
    Bind(std::move(mTerm), std::move(setter));
}

void LocalizedText::Refresh() {
    if (mTerm.empty() || !mSetter) return;
    mSetter(Localization::Translate(mTerm));
}

void LocalizedText::OnEnable() {
    // Tokens start at 1, so 0 means not connected, and a repeated enable adds no second handler.
    if (mToken == 0) mToken = Localization::OnLanguageChanged().Connect([this] { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() {
    Disconnect();
}

void LocalizedText::LoadFields(const FieldReader& fields) {
    mTerm = fields.String("term", mTerm);
}

void LocalizedText::Disconnect() {
    if (mToken != 0) Localization::OnLanguageChanged().Disconnect(mToken);
    mToken = 0;
}

}  // namespace engine
