/*
 * Reads JSON and hands out light `Json` values, which point into one shared Document and carry
 * their own path for refusals. `Load` reads a file and passes it to `Parse`, which builds the
 * Document; lookups then walk its nodes, and `As` converts them or refuses. Lookups also record
 * which fields were asked for, so `RefuseUnreadFields` has to come after the reading is done.
 */
#include "engine/data/Json.h"

#include "engine/core/Format.h"
#include "engine/core/UserError.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>
#include <unordered_set>

namespace Engine {
namespace {

using Node = nlohmann::ordered_json;

// Bounds the recursion in RefuseUnreadFields as well, since that goes as deep as the document
// does.
constexpr int DeepestNesting = 32;

const Node& AsNode(const void* node) {
    return *static_cast<const Node*>(node);
}

std::string PathOf(std::string_view path, std::string_view field) {
    return Format("{}{}{}", path, path.empty() ? "" : ".", field);
}

/// The parser's own words, less its error code and its quotation of the file, which may hold a secret.
std::string_view ReasonOf(const Node::exception& error) {
    std::string_view reason = error.what();
    reason.remove_prefix(reason.find("] ") + 2);
    return reason.substr(0, reason.find("; last read"));
}

}  // namespace

// Kept alive by the `Json` values that share it, as they hold bare pointers into `root`. The tree
// must not change after parsing: `asked` knows nodes by their address.
struct Json::Document {
    std::string source;
    Node root;
    std::unordered_set<const Node*> asked;
};

Json::Json(std::shared_ptr<Document> document, const void* node, std::string path)
    : document(std::move(document)), node(node), path(std::move(path)) {}

Json Json::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream and fails only when read, hence the separate
    // test.
    if (!stream || std::filesystem::is_directory(file, ignored))
        throw UserError(Format("{}: cannot be read; check that the file is there", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.filename());
}

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    const auto limitNesting = [&](int depth, Node::parse_event_t, Node&) {
        // UserError is no Node::exception, so it passes the catch below with its message
        // unchanged.
        if (depth > DeepestNesting)
            throw UserError(Format("{}: is nested too deeply", document->source));
        return true;
    };
    try {
        document->root = Node::parse(text, limitNesting);
    } catch (const Node::exception& error) {
        throw UserError(Format("{}: is not JSON: {}", document->source, ReasonOf(error)));
    }
    return {document, &document->root, ""};
}

// Does not mark the field as asked: one that is tested here and not read is still refused by
// RefuseUnreadFields. Gives false when this value is no object.
bool Json::Has(std::string_view field) const {
    return AsNode(node).contains(std::string(field));
}

Json Json::operator[](std::string_view field) const {
    const std::optional<Json> value = Find(field);
    Require(value.has_value(), field, "is missing");
    return *value;
}

std::optional<Json> Json::Find(std::string_view field) const {
    const Node& object = AsNode(node);
    if (!object.is_object())
        Refuse("must be an object");
    const auto value = object.find(std::string(field));
    if (value == object.end())
        return {};
    // Marked as soon as it is found, whatever its type, so a later failed conversion does not
    // matter here.
    document->asked.insert(&*value);
    return Json(document, &*value, PathOf(path, field));
}

std::vector<Json> Json::Items() const {
    if (!IsList())
        Refuse("must be a list");
    std::vector<Json> items;
    // The size before the push is the item's index, so the first item of `pieces` gets the path
    // "pieces[0]".
    for (const Node& item : AsNode(node))
        items.push_back({document, &item, Format("{}[{}]", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Fields() const {
    if (!AsNode(node).is_object())
        Refuse("must be an object");
    std::vector<std::pair<std::string, Json>> fields;
    for (const auto& field : AsNode(node).items()) {
        // Listing the fields counts as asking for them, so unknown names at this level are then
        // the caller's to refuse.
        document->asked.insert(&field.value());
        fields.emplace_back(field.key(), Json(document, &field.value(), PathOf(path, field.key())));
    }
    return fields;
}

bool Json::IsText() const {
    return AsNode(node).is_string();
}

bool Json::IsNumber() const {
    return AsNode(node).is_number();
}

bool Json::IsList() const {
    return AsNode(node).is_array();
}

bool Json::IsObject() const {
    return AsNode(node).is_object();
}

template <>
bool Json::As() const {
    if (!AsNode(node).is_boolean())
        Refuse("must be true or false");
    return AsNode(node).get<bool>();
}

template <>
int Json::As() const {
    if (!AsNode(node).is_number_integer())
        Refuse("must be a whole number");
    // Read as a double, which can hold numbers beyond int's range: 3000000000 differs from its
    // saturated value and is refused rather than wrapped. 3.0 has already failed the test above,
    // since the parser stores it as a float.
    const auto value = AsNode(node).get<double>();
    if (value != SaturateToInt(value))
        Refuse("is too large");
    return static_cast<int>(value);
}

template <>
float Json::As() const {
    if (!IsNumber())
        Refuse("must be a number");
    const auto value = AsNode(node).get<double>();
    // Checked before the cast: 1e39 fits a double but not a float.
    if (std::abs(value) > std::numeric_limits<float>::max())
        Refuse("is too large");
    return static_cast<float>(value);
}

template <>
std::string Json::As() const {
    if (!IsText())
        Refuse("must be a text");
    return AsNode(node).get<std::string>();
}

template <>
Vec2 Json::As() const {
    if (!IsList() || AsNode(node).size() != 2)
        Refuse("must be a list of two numbers");
    // Goes through the items, so that a bad element is refused under its own path, such as
    // "size[1]".
    const std::vector<float> numbers = AsList<float>();
    return {numbers[0], numbers[1]};
}

template <>
Vec3 Json::As() const {
    if (!IsList() || AsNode(node).size() != 3)
        Refuse("must be a list of three numbers");
    const std::vector<float> numbers = AsList<float>();
    return {numbers[0], numbers[1], numbers[2]};
}

template <>
Color Json::As() const {
    const std::optional<Color> color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
    if (!color)
        Refuse("must be a colour such as \"#FF8800\"");
    return *color;
}

template <>
Curve Json::As() const {
    if (IsNumber())
        return Curve::Constant(As<float>());
    if (!IsList() || AsNode(node).empty())
        Refuse("must be a number or a list of [time, value]");
    Curve curve;
    for (const Json& item : Items()) {
        const auto [time, value] = item.As<Vec2>();
        // Times must strictly rise. In [[0, 1], [0.5, 2], [0.5, 3]] the third key is refused, and
        // the message names that item rather than the whole list.
        if (!curve.keys.empty() && time <= curve.keys.back().time)
            item.Refuse("must come later than the key before it");
        curve.keys.push_back({time, value});
    }
    return curve;
}

void Json::Refuse(std::string_view reason) const {
    throw UserError(Format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", reason));
}

void Json::Require(bool holds, std::string_view field, std::string_view rule) const {
    // Borrows this object's node under the field's path, which works for a missing field too
    // because Refuse uses the path and not the node.
    if (!holds)
        Json(document, node, PathOf(path, field)).Refuse(rule);
}

void Json::RefuseUnreadFields() const {
    if (IsList()) {
        for (const Json& item : Items())
            item.RefuseUnreadFields();
    } else if (AsNode(node).is_object()) {
        for (const auto& field : AsNode(node).items()) {
            // A field is checked before what lies below it, so an unknown object is named itself
            // and not by its first child. List items are not checked themselves, only the fields
            // within them.
            Require(document->asked.contains(&field.value()), field.key(), "is not a known field");
            Json(document, &field.value(), PathOf(path, field.key())).RefuseUnreadFields();
        }
    }
}

}  // namespace Engine
