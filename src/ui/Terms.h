/*
 * Keeps the localised terms in a single macro list and generates the code around it. KILN_TERMS
 * applies the macro it is given to each row; the expansions produce the TermKey constants, the
 * Terms accessors, the count and, in AllKeys, the array of keys. A new row therefore updates all
 * of them together, and their order and number cannot drift apart. The accessors pass the
 * constants to the localisation lookup, so a key has to match the term table to the letter, and a
 * change of spelling here needs the same change there.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/i18n/Localization.h"

// Every localised text of the game: the C++ name (the key with each character that cannot stand in
// a name turned into '_') and the key the term table (assets/l10n/terms.txt) is read with.
#define KILN_TERMS(X)                                                 \
    X(ACHIEVEMENTS, "ACHIEVEMENTS")                                   \
    X(ACHIEVEMENT_, "ACHIEVEMENT!")                                   \
    X(Achievements, "Achievements")                                   \
    X(Add, "Add")                                                     \
    X(Add__0__Level_Ball_, "Add {0} Level Ball!")                     \
    X(App_Name, "App_Name")                                           \
    X(Auto_Collect, "Auto Collect")                                   \
    X(Auto_Collect_For__0__Secs_, "Auto Collect For {0} Secs!")       \
    X(BALL, "BALL")                                                   \
    X(Ball, "Ball")                                                   \
    X(Balls_Info, "Balls Info")                                       \
    X(Boost, "Boost")                                                 \
    X(Cash, "Cash")                                                   \
    X(Claim, "Claim")                                                 \
    X(Collect_Coins, "Collect Coins")                                 \
    X(Common, "Common")                                               \
    X(Do_you_like_this_game_, "Do you like this game?")               \
    X(Do_you_want_1_more_, "Do you want 1 more?")                     \
    X(ENTER_NEXT_WORLD_, "ENTER NEXT WORLD!")                         \
    X(Epic, "Epic")                                                   \
    X(FREE, "FREE")                                                   \
    X(Free_Cash, "Free Cash")                                         \
    X(GET, "GET")                                                     \
    X(INCOME, "INCOME")                                               \
    X(Income, "Income")                                               \
    X(Language, "Language")                                           \
    X(Languages, "Languages")                                         \
    X(Legend, "Legend")                                               \
    X(MERGE, "MERGE")                                                 \
    X(MISSIONS, "MISSIONS")                                           \
    X(Missions, "Missions")                                           \
    X(More_Balls, "More Balls")                                       \
    X(Msg_AdIsComing, "Msg_AdIsComing")                               \
    X(Msg_AdNotLoadedd, "Msg_AdNotLoadedd")                           \
    X(Msg_CheckFailed, "Msg_CheckFailed")                             \
    X(Msg_ClickToSpeedUp, "Msg_ClickToSpeedUp")                       \
    X(Msg_NoEnoughtDiamond, "Msg_NoEnoughtDiamond")                   \
    X(Msg_NoEnoughtGold, "Msg_NoEnoughtGold")                         \
    X(My_Balls, "My Balls")                                           \
    X(No, "No")                                                       \
    X(No_Thanks_, "No Thanks!")                                       \
    X(Normal, "Normal")                                               \
    X(O_K, "O K")                                                     \
    X(OfflineTitle, "OfflineTitle")                                   \
    X(Open, "Open")                                                   \
    X(PROFIT, "PROFIT")                                               \
    X(PROFIT_X2_For__0__SEC_, "PROFIT X2 For {0} SEC!")               \
    X(PickAgain, "PickAgain")                                         \
    X(Rare, "Rare")                                                   \
    X(Ready, "Ready")                                                 \
    X(Remove_AD, "Remove AD")                                         \
    X(Remove_AD_For_7_Days_, "Remove AD For 7 Days!")                 \
    X(Remove_AD_Forever_, "Remove AD Forever!")                       \
    X(Research, "Research")                                           \
    X(Reset, "Reset")                                                 \
    X(Reset_Floor, "Reset Floor")                                     \
    X(Restore, "Restore")                                             \
    X(SIZE, "SIZE")                                                   \
    X(SPEED_UP_FOR__0__SEC_, "SPEED UP FOR {0} SEC!")                 \
    X(SUPPORT_US, "SUPPORT US")                                       \
    X(Settings, "Settings")                                           \
    X(Skip, "Skip")                                                   \
    X(SpecialHeroDesc, "SpecialHeroDesc")                             \
    X(SpecialHeroTitle, "SpecialHeroTitle")                           \
    X(Speed, "Speed")                                                 \
    X(UNLOCK_, "UNLOCK!")                                             \
    X(Unlock, "Unlock")                                               \
    X(Watch_an_ad_and_take_a_break_, "Watch an ad and take a break!") \
    X(Yes, "Yes")

namespace Kiln {

/// The keys of the term table, for templates and for code that binds a text to its term.
namespace TermKey {
// X(No_Thanks_, "No Thanks!") becomes a constant No_Thanks_ that holds "No Thanks!". The view
// points at a string literal, which lives for the whole program, so it can be copied and kept
// freely. Being inline, the constants can be defined in a header that several source files
// include.
#define KILN_TERM_KEY(name, key) inline constexpr std::string_view name = key;
// Names are case-sensitive, so BALL and Ball are two separate terms. Two keys that differ just in
// replaced characters would collide: "UNLOCK!" and "UNLOCK?" would both become UNLOCK_, and the
// second definition would not compile. The names are also open to the preprocessor: a macro called
// SIZE or GET defined before this point would replace the name in its row.
KILN_TERMS(KILN_TERM_KEY)
#undef KILN_TERM_KEY
}  // namespace TermKey

/// Each term in the current language. Terms with "{0}" come back unformatted: the caller
/// fills them in.
class Terms {
public:
// Terms::Claim() looks up TermKey::Claim and returns a new string on each call. A stored result
// therefore keeps the language it was fetched in, and code that shows it has to ask again after a
// switch. The TermKey:: prefix is needed because inside the class the bare name would mean the
// accessor function itself.
#define KILN_TERM_ACCESSOR(name, key)                          \
    static std::string name() {                                \
        return engine::Localization::Translate(TermKey::name); \
    }
    // The list puts nothing between its rows, so each helper macro brings its own separator or
    // ending: a semicolon for the constants, a closing brace here, a comma for the array in
    // AllKeys. The count works the same way: three rows would expand to 0 +1 +1 +1, which is 3.
    // Since kCount is a compile-time constant, it can serve as the size of that array. The helpers
    // are undefined right after use, while KILN_TERMS stays defined because AllKeys expands it
    // again.
    KILN_TERMS(KILN_TERM_ACCESSOR)
#undef KILN_TERM_ACCESSOR

#define KILN_TERM_COUNT(name, key) +1
    static constexpr std::size_t kCount = 0 KILN_TERMS(KILN_TERM_COUNT);
#undef KILN_TERM_COUNT

    /// Every key, in table order.
    static const std::array<std::string_view, kCount>& AllKeys();
};

}  // namespace Kiln
