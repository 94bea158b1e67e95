/*
 * Turns authored JSON fields into typed values and object pointers. Each getter first asks Find
 * for the value, then checks its JSON kind before converting, because the conversions are only
 * meaningful for a matching kind. Object and Objects share Resolve, which follows a path from the
 * root given at construction. Problems are logged with the field and owner names and loading goes
 * on with the fallback, a null pointer or a shorter list.
 */
#include "engine/assets/FieldReader.h"

#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Reads two hex digits per channel: "#FF8000" gives 255, 128 and 0, so about (1, 0.502, 0), with
// alpha left at 1. Any other length, a missing '#' or a character that is not a hex digit gives
// nullopt.
std::optional<glm::vec4> ParseHexColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    glm::vec4 color(1.f);
    // Starts past the '#', so i runs over 1, 3, 5 and, for nine characters, 7, while channel runs
    // from 0 to 2 or 3. The length check above guarantees that both digits of each pair exist.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        unsigned value = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char c = text[k];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            // "80" becomes 8 * 16 + 0 = 128.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        color[static_cast<int>(channel)] = static_cast<float>(value) / 255.f;
    }
    return color;
}

// Accepts three or four numbers and takes them as they are, without clamping to 0..1. With three,
// the alpha stays at its initial 1.
std::optional<glm::vec4> ParseColorArray(const Json::Value& value) {
    if (!value.isArray() || value.size() < 3 || value.size() > 4) return std::nullopt;
    glm::vec4 color(1.f);
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        if (!value[i].isNumeric()) return std::nullopt;
        color[static_cast<int>(i)] = value[i].asFloat();
    }
    return color;
}

}  // namespace

// Keeps a reference to the fields, not a copy, so the JSON value must outlive the reader. The root
// may be null; object fields then resolve to nullptr.
FieldReader::FieldReader(const Json::Value& fields, GameObject* root, std::string owner)
    : mFields(fields), mRoot(root), mOwner(std::move(owner)) {}

// Returns a pointer into the authored JSON, or nullptr when the field is absent. An explicit JSON
// null counts as absent too, so it yields the fallback without an error.
const Json::Value* FieldReader::Find(std::string_view field) const {
    // Lookup by name is only valid on a JSON object, and a component may have been given some
    // other value as its fields.
    if (!mFields.isObject()) return nullptr;
    // The key is passed as a begin and end pointer because a string_view need not end in a zero
    // character.
    const Json::Value* value = mFields.find(field.data(), field.data() + field.size());
    return value && !value->isNull() ? value : nullptr;
}

bool FieldReader::Has(std::string_view field) const {
    return Find(field) != nullptr;
}

void FieldReader::ReportWrongKind(std::string_view field, std::string_view expected) const {
    Log::Error("Template field '" + std::string(field) + "' of " + mOwner + " is not " +
               std::string(expected));
}

void FieldReader::ReportMissingComponent(std::string_view field, const GameObject& target,
                                         const std::string& type) const {
    Log::Error("Template field '" + std::string(field) + "' of " + mOwner + ": '" + target.name +
               "' has no " + type);
}

float FieldReader::Float(std::string_view field, float fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    if (v->isNumeric()) return v->asFloat();
    ReportWrongKind(field, "a number");
    return fallback;
}

int FieldReader::Int(std::string_view field, int fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    // Goes by value, not by spelling: 3.0 is accepted as 3, while 2.5 or a number outside the
    // range of int is reported.
    if (v->isInt()) return v->asInt();
    ReportWrongKind(field, "a whole number");
    return fallback;
}

bool FieldReader::Bool(std::string_view field, bool fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    if (v->isBool()) return v->asBool();
    ReportWrongKind(field, "true or false");
    return fallback;
}

std::string FieldReader::String(std::string_view field, std::string fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    if (v->isString()) return v->asString();
    ReportWrongKind(field, "a text");
    return fallback;
}

engine::Vec3 FieldReader::Vec3(std::string_view field, engine::Vec3 fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    // The size is checked first, so the elements are only indexed when all three exist.
    if (v->isArray() && v->size() == 3 && (*v)[0].isNumeric() && (*v)[1].isNumeric() && (*v)[2].isNumeric())
        return {(*v)[0].asFloat(), (*v)[1].asFloat(), (*v)[2].asFloat()};
    ReportWrongKind(field, "[x, y, z]");
    return fallback;
}

glm::vec4 FieldReader::Color(std::string_view field, glm::vec4 fallback) const {
    const Json::Value* v = Find(field);
    if (!v) return fallback;
    // A text is read as hex and anything else goes to the array parser, which also turns down
    // numbers, booleans and objects; both failures end in the one report below.
    std::optional<glm::vec4> color = v->isString() ? ParseHexColor(v->asString()) : ParseColorArray(*v);
    if (color) return *color;
    ReportWrongKind(field, "a colour");
    return fallback;
}

GameObject* FieldReader::Object(std::string_view field) const {
    const Json::Value* v = Find(field);
    return v ? Resolve(field, *v) : nullptr;
}

std::vector<GameObject*> FieldReader::Objects(std::string_view field) const {
    std::vector<GameObject*> objects;
    const Json::Value* v = Find(field);
    if (!v) return objects;
    if (!v->isArray()) {
        ReportWrongKind(field, "an array of \"@path\" references");
        return objects;
    }
    // Entries that do not resolve are dropped, so the result can be shorter than the array and its
    // indices need not match the authored ones.
    for (const Json::Value& item : *v)
        if (GameObject* target = Resolve(field, item)) objects.push_back(target);
    return objects;
}

// Takes the value apart from its field name so that single fields and array entries share one
// path: "@Points/Queue" looks up "Points/Queue" below the root. The field name is used only for
// log lines.
GameObject* FieldReader::Resolve(std::string_view field, const Json::Value& v) const {
    if (!v.isString() || !v.asString().starts_with('@')) {
        ReportWrongKind(field, "an \"@path\" reference");
        return nullptr;
    }
    const std::string path = v.asString().substr(1);
    // Without a root there is nothing to search, and this case returns nullptr without logging.
    if (!mRoot) return nullptr;
    if (path.empty()) return mRoot;
    if (Transform* found = mRoot->transform().Find(path)) return &found->gameObject();
    Log::Error("Template field '" + std::string(field) + "' of " + mOwner + " points at missing '" +
               v.asString() + "'");
    return nullptr;
}

}  // namespace engine
