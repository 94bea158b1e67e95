/*
 * Gives four kinds of list key their stored text form. A write reaches SaveVal, which turns the
 * list into one string for LocalSave; construction runs InitVal, whose LoadVal turns that string
 * back into a list. Strings are separated by ",,", numbers by ",", and Json::Value lists become a
 * JSON array. Join and ForEachPiece are the two halves of the separator formats, so the join and
 * split of a pair must agree on the separator.
 */
#include "framework/keys/ListCfgKeys.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

#include "engine/core/Log.h"
#include "engine/io/TextFormat.h"
#include "framework/keys/LocalSave.h"

namespace Brisk {

namespace ListText {

namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& list, std::string_view separator, Format format) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Separators go only between elements, so one element gives its bare text and an empty
        // list gives "".
        if (i > 0) text += separator;
        text += format(list[i]);
    }
    return text;
}

/// Calls `piece` for every piece between separators, empty ones included.
template <class Piece>
void ForEachPiece(std::string_view text, std::string_view separator, Piece piece) {
    // With "1,,2" and ",", the finds at 1 and 2 give "1" and "", and the rest after the loop gives
    // "2". A text without a separator, even an empty one, is one piece.
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        piece(text.substr(start, at - start));
        start = at + separator.size();
    }
    piece(text.substr(start));
}

template <class T, class Parse>
std::vector<T> SplitNumbers(std::string_view text, Parse parse) {
    std::vector<T> list;
    ForEachPiece(text, ",", [&](std::string_view piece) {
        // A dropped piece closes the gap, so later elements move up: "1,x,3" gives [1, 3].
        if (auto value = parse(piece)) list.push_back(*value);
    });
    return list;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

std::string JoinStrings(const std::vector<std::string>& list) {
    // The explicit reference return type keeps the lambda from copying each string.
    return Join(list, ",,", [](const std::string& s) -> const std::string& { return s; });
}

std::vector<std::string> SplitStrings(std::string_view text) {
    std::vector<std::string> list;
    ForEachPiece(text, ",,", [&](std::string_view piece) { list.emplace_back(piece); });
    return list;
}

std::string JoinInts(const std::vector<std::int32_t>& list) {
    return Join(list, ",", [](std::int32_t v) { return std::to_string(v); });
}

std::string JoinDoubles(const std::vector<double>& list) {
    // The number text uses "." as its decimal point, which leaves "," free as the separator.
    return Join(list, ",", [](double v) { return engine::text::DoubleToString(v); });
}

std::vector<std::int32_t> SplitInts(std::string_view text) {
    return SplitNumbers<std::int32_t>(text, [](std::string_view s) { return engine::text::ParseInt(s); });
}

std::vector<double> SplitDoubles(std::string_view text) {
    return SplitNumbers<double>(text, [](std::string_view s) { return engine::text::ParseDouble(s); });
}

}  // namespace ListText

StrListCfgKey::StrListCfgKey(std::string key, std::vector<std::string> defalutVal)
    : CfgKey(std::move(key), std::move(defalutVal)) {
    // The base already holds the default list here, and InitVal hands it to LoadVal as the
    // fallback. With an empty key name it loads nothing.
    InitVal();
}

void StrListCfgKey::SaveVal(const std::string& key, const std::vector<std::string>& val) {
    LocalSave::SetString(key, ListText::JoinStrings(val));
}

std::vector<std::string> StrListCfgKey::LoadVal(const std::string& key,
                                                const std::vector<std::string>& defaultVal) {
    // Only a missing entry gives the default; a stored "" is a real value here and reads as [""],
    // unlike in the number lists.
    if (!LocalSave::HasKey(key)) return defaultVal;
    return ListText::SplitStrings(LocalSave::GetString(key));
}

IntListCfgKey::IntListCfgKey(std::string key, std::vector<std::int32_t> defalutVal)
    : CfgKey(std::move(key), std::move(defalutVal)) {
    InitVal();
}

void IntListCfgKey::SaveVal(const std::string& key, const std::vector<std::int32_t>& val) {
    // An empty list is stored as "", which LoadVal reads as blank, so the next construction gives
    // the default list.
    LocalSave::SetString(key, ListText::JoinInts(val));
}

std::vector<std::int32_t> IntListCfgKey::LoadVal(const std::string& key,
                                                 const std::vector<std::int32_t>& defaultVal) {
    std::string text = LocalSave::GetString(key);
    if (!LocalSave::HasKey(key) || ListText::IsBlank(text)) return defaultVal;
    // A text that is not blank but has no piece that parses gives an empty list, not the default.
    return ListText::SplitInts(text);
}

DoubleListCfgKey::DoubleListCfgKey(std::string key, std::vector<double> defalutVal)
    : CfgKey(std::move(key), std::move(defalutVal)) {
    InitVal();
}

void DoubleListCfgKey::SaveVal(const std::string& key, const std::vector<double>& val) {
    LocalSave::SetString(key, ListText::JoinDoubles(val));
}

std::vector<double> DoubleListCfgKey::LoadVal(const std::string& key, const std::vector<double>& defaultVal) {
    std::string text = LocalSave::GetString(key);
    if (!LocalSave::HasKey(key) || ListText::IsBlank(text)) return defaultVal;
    return ListText::SplitDoubles(text);
}

ListCfgKey::ListCfgKey(std::string key, std::vector<Json::Value> defalutVal)
    : CfgKey(std::move(key), std::move(defalutVal)) {
    InitVal();
}

void ListCfgKey::SaveVal(const std::string& key, const std::vector<Json::Value>& val) {
    // Starting as an array type makes an empty list save as "[]", which loads as an empty list; a
    // plain Json::Value would save as null and load as the default.
    Json::Value array(Json::arrayValue);
    for (const auto& item : val)
        array.append(item);
    Json::StreamWriterBuilder writer;
    // Empty indentation makes the writer put the array on one line without extra white space.
    writer["indentation"] = "";
    LocalSave::SetString(key, Json::writeString(writer, array));
}

std::vector<Json::Value> ListCfgKey::LoadVal(const std::string& key,
                                             const std::vector<Json::Value>& defaultVal) {
    if (!LocalSave::HasKey(key)) return defaultVal;
    std::string text = LocalSave::GetString(key);
    Json::Value array;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    // The array check also turns away valid JSON of another kind: iterating an object such as
    // {"a":1} would otherwise yield its member values as a list.
    if (!reader->parse(text.data(), text.data() + text.size(), &array, &errors) || !array.isArray()) {
        engine::Log::Warning("ListCfgKey: " + key + " is not a JSON array, using the default");
        return defaultVal;
    }
    return std::vector<Json::Value>(array.begin(), array.end());
}

}  // namespace Brisk
