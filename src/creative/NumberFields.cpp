#include "creative/NumberFields.h"

#include "framework/math/NumberText.h"

#include <charconv>

namespace CreativeTools::NumberFields {
namespace {

constexpr std::array Axes{&Vec3::x, &Vec3::y, &Vec3::z};

std::nullopt_t Refuse(InputField& field, std::string_view wanted) {
    field.MarkInvalid();
    Log::Warning(Format("{}: \"{}\" is not {}", field.object.name, field.Text(), wanted));
    return std::nullopt;
}

/// A decimal number as the panel writes one: a sign, digits with a "." and an exponent, and nothing of the
/// looser forms that the remote values allow, where "1,5" is 15 and "(5)" is -5.
std::optional<float> ParseDecimal(std::string_view text) {
    text = NumberText::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<int> ReadInt(InputField& field) {
    const std::optional<int> value = NumberText::ParseInt(field.Text());
    return value ? value : Refuse(field, "a whole number");
}

std::optional<Vec3> ReadVector(const Triple& fields) {
    Vec3 vector;
    for (std::size_t i = 0; i < Axes.size(); ++i) {
        const std::optional<float> value = ParseDecimal(fields[i]->Text());
        if (!value)
            return Refuse(*fields[i], "a finite number");
        vector.*Axes[i] = *value;
    }
    return vector;
}

void Write(InputField& field, int value) {
    field.SetText(Format("{0}", value));
}

void Write(const Triple& fields, Vec3 value) {
    for (std::size_t i = 0; i < Axes.size(); ++i)
        fields[i]->SetText(Format("{0}", value.*Axes[i]));
}

}  // namespace CreativeTools::NumberFields
