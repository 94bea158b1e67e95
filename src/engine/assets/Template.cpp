/*
 * Turns the JSON text of a template into a tree of TemplateNode values. ParseTemplate lets jsoncpp
 * parse the text, then ReadNode goes down the tree depth first, taking an object's header,
 * transform, components and children in that order. The readers share one error string: the first
 * failure fills it, and the false result travels back up until ParseTemplate drops the whole tree.
 * Optional parts that are absent leave the node's default values in place.
 */
#include "engine/assets/Template.h"

#include <json/reader.h>

#include <memory>

namespace engine {

namespace {

bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// Writes each number as it is checked, so [1, 2, "x"] fails with the first two already in `out`.
// That does no harm here because a failure discards the whole tree.
bool ReadVec3(const Json::Value& value, Vec3& out) {
    if (!value.isArray() || value.size() != 3) return false;
    for (Json::ArrayIndex i = 0; i < 3; ++i) {
        if (!value[i].isNumeric()) return false;
        out[static_cast<int>(i)] = value[i].asFloat();
    }
    return true;
}

bool ReadTransform(const Json::Value& t, TemplateNode& node, std::string& error) {
    if (t.isNull()) return true;
    if (!t.isObject()) return Fail(error, node.name + ": transform is not an object");
    // A "position" or "euler" that is present but null is an error, since isMember is true and
    // null is not an array. A null "scale" counts as absent.
    if (t.isMember("position") && !ReadVec3(t["position"], node.position))
        return Fail(error, node.name + ": position is not [x, y, z]");
    if (t.isMember("euler") && !ReadVec3(t["euler"], node.euler))
        return Fail(error, node.name + ": euler is not [x, y, z]");
    const Json::Value& scale = t["scale"];
    if (scale.isNumeric())
        node.scale = Vec3(scale.asFloat());
    else if (!scale.isNull() && !ReadVec3(scale, node.scale))
        return Fail(error, node.name + ": scale is neither a number nor [x, y, z]");
    return true;
}

bool ReadComponents(const Json::Value& list, TemplateNode& node, std::string& error) {
    if (list.isNull()) return true;
    if (!list.isArray()) return Fail(error, node.name + ": components is not a list");
    for (const Json::Value& c : list) {
        if (!c.isObject() || !c["type"].isString())
            return Fail(error, node.name + ": a component without a \"type\" name");
        // The whole JSON object is kept, "type" included. The other fields are not checked at this
        // stage.
        node.components.push_back({c["type"].asString(), c});
    }
    return true;
}

bool ReadNode(const Json::Value& json, TemplateNode& node, std::string& error);

bool ReadChildren(const Json::Value& list, TemplateNode& node, std::string& error) {
    if (list.isNull()) return true;
    if (!list.isArray()) return Fail(error, node.name + ": children is not a list");
    // Sized in full before the recursion, so the reference handed to ReadNode is not invalidated
    // by the vector growing.
    node.children.resize(list.size());
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
        if (!ReadNode(list[i], node.children[i], error)) return false;
    return true;
}

// Must run before the other readers: they put node.name in their messages, which would otherwise
// show the default name.
bool ReadHeader(const Json::Value& json, TemplateNode& node, std::string& error) {
    const Json::Value& name = json["name"];
    const Json::Value& tag = json["tag"];
    const Json::Value& layer = json["layer"];
    const Json::Value& active = json["active"];
    if (!name.isNull() && !name.isString()) return Fail(error, "an object name is not a text");
    if (name.isString()) node.name = name.asString();
    if (!tag.isNull() && !tag.isString()) return Fail(error, node.name + ": tag is not a text");
    // A layer of 2.5 is refused, not rounded.
    if (!layer.isNull() && !layer.isInt()) return Fail(error, node.name + ": layer is not a whole number");
    if (!active.isNull() && !active.isBool()) return Fail(error, node.name + ": active is not true or false");
    node.tag = tag.isString() ? tag.asString() : node.tag;
    node.layer = layer.isInt() ? layer.asInt() : node.layer;
    node.active = active.isBool() ? active.asBool() : node.active;
    return true;
}

bool ReadNode(const Json::Value& json, TemplateNode& node, std::string& error) {
    if (!json.isObject()) return Fail(error, "an object of the tree is not a JSON object");
    // The && chain stops at the first failure, so a later reader cannot overwrite the error.
    return ReadHeader(json, node, error) && ReadTransform(json["transform"], node, error) &&
           ReadComponents(json["components"], node, error) && ReadChildren(json["children"], node, error);
}

}  // namespace

std::optional<Template> ParseTemplate(std::string_view text, std::string name, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &json, &errors)) {
        error = errors;
        return std::nullopt;
    }
    Template result;
    result.name = std::move(name);
    // Set before ReadNode so that a "name" in the JSON replaces it for the root only; result.name
    // keeps the caller's name. `path` stays empty here.
    result.root.name = result.name;
    if (!ReadNode(json, result.root, error)) return std::nullopt;
    return result;
}

}  // namespace engine
