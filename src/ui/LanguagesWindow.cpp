/*
 * Lets the player choose a language from a fixed row of buttons. Button i stands for entry i of
 * GetAllLanguages(true), so Refresh and OnClickLang must ask for the list in the same way. A
 * choice goes to the data manager, and Refresh then redraws the labels.
 */
#include "ui/LanguagesWindow.h"

#include "data/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
// Each language in its own script, so a player lost in the other one still finds theirs; the
// current one is ticked.
std::string LanguageLabel(const std::string& language) {
    // For "English" the term is "Lang_English"; if no such term exists the label is the plain
    // name.
    const std::string term = "Lang_" + language;
    std::string label =
        engine::Localization::HasTerm(term) ? engine::Localization::Translate(term) : language;
    return language == engine::Localization::CurrentLanguage() ? "\u2713 " + label : label;
}
}  // namespace

void LanguagesWindow::LoadFields(const engine::FieldReader& fields) {
    mBtnClose = fields.ComponentRef<engine::Button>("mBtnClose");
    if (engine::GameObject* container = fields.Object("mBtnContainer"))
        mBtnContainer = &container->transform();
}

void LanguagesWindow::InitCtrl() {
    BindTermTexts(gameObject());
    if (!mBtnContainer) return;
    mBtns = mBtnContainer->gameObject().GetComponentsInChildren<engine::Button>(true);
    for (std::size_t i = 0; i < mBtns.size(); ++i)
        mLangHooks.OnClick(mBtns[i], [this, i] { OnClickLang(static_cast<int>(i)); });
}

void LanguagesWindow::OnPreOpen() {
    engine::Log::Info("LanguagesWindow PreOpen");
    BaseWindow::OnPreOpen();
    Refresh();
}

void LanguagesWindow::Refresh() {
    const std::vector<std::string> langs = engine::Localization::GetAllLanguages(true);
    engine::Log::Info("Refresh langs " + std::to_string(langs.size()));
    for (std::size_t i = 0; i < mBtns.size(); ++i) {
        // With five buttons and two languages, buttons 2 to 4 are hidden; languages beyond the
        // last button are not shown.
        const bool shown = i < langs.size();
        mBtns[i]->gameObject().SetActive(shown);
        engine::Text* label = mBtns[i]->gameObject().GetComponentInChildren<engine::Text>(true);
        if (shown && label) label->SetText(LanguageLabel(langs[i]));
    }
}

void LanguagesWindow::OnClickLang(int index) {
    const std::vector<std::string> langs = engine::Localization::GetAllLanguages(true);
    // Fetches the list anew, so an index past its present end is ignored.
    if (index < 0 || index >= static_cast<int>(langs.size())) return;
    engine::Log::Info("OnSelectLang {index}=>{langs[index]}");
    DataMgr::Instance()->SetLaungue(langs[index]);
    // Moves the tick to the new language while the window stays open.
    Refresh();
}

void LanguagesWindow::InitMsg() {
    mHooks.OnClick(mBtnClose, [this] { CloseWindow(); });
}

void LanguagesWindow::ClearMsg() {
    mHooks.Clear();
}

}  // namespace Kiln
