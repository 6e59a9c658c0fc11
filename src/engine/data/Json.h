#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// One value of a JSON file that a person wrote. It knows where it stands, so that every refusal is a
/// `UserError` of the form "Level3.json: pieces[2].radius: must be above 0".
class Json {
public:
    static Json Load(const std::filesystem::path& file);
    /// `source` stands for the file's name in refusals.
    static Json Parse(std::string_view text, std::string source);

    bool Has(std::string_view field) const;
    /// Refused when the field is missing.
    Json operator[](std::string_view field) const;
    std::optional<Json> Find(std::string_view field) const;
    /// Of a list.
    std::vector<Json> Items() const;
    /// Of an object, in the file's order.
    std::vector<std::pair<std::string, Json>> Fields() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    /// For bool, int, float (finite), std::string, Vec2 and Vec3 (lists of numbers), Color ("#RRGGBB" or
    /// "#RRGGBBAA") and Curve (a number, or a list of [time, value] in ascending time).
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view field, T fallback) const {
        const std::optional<Json> value = Find(field);
        return value ? value->As<T>() : fallback;
    }

    /// Leaves `target` as it is when the field is missing.
    template <class T>
    void Read(std::string_view field, T& target) const {
        target = Get(field, target);
    }

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> values;
        for (const Json& item : Items())
            values.push_back(item.As<T>());
        return values;
    }

    [[noreturn]] void Refuse(std::string_view reason) const;
    /// Refuses `field` of this object, present or not, unless the rule holds.
    void Require(bool holds, std::string_view field, std::string_view rule) const;
    /// Refuses the first field, at or below this value, that nothing has asked for: most likely a
    /// misspelling.
    void RefuseUnreadFields() const;

private:
    struct Document;

    Json(std::shared_ptr<Document> document, const void* node, std::string path);

    std::shared_ptr<Document> document;
    const void* node;
    std::string path;
};

// clang-format off
template <> bool Json::As() const;
template <> int Json::As() const;
template <> float Json::As() const;
template <> std::string Json::As() const;
template <> Vec2 Json::As() const;
template <> Vec3 Json::As() const;
template <> Color Json::As() const;
template <> Curve Json::As() const;
// clang-format on

}  // namespace Engine
