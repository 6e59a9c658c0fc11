#include "creative/NumberFields.h"

#include "framework/math/NumberText.h"

namespace CreativeTools::NumberFields {
namespace {

constexpr std::array Axes{&Vec3::x, &Vec3::y, &Vec3::z};

std::nullopt_t Refuse(InputField& field, std::string_view wanted) {
    field.MarkInvalid();
    Log::Warning(Format("{}: \"{}\" is not {}", field.object.name, field.Text(), wanted));
    return std::nullopt;
}

}  // namespace

std::optional<int> ReadInt(InputField& field) {
    const std::optional<int> value = NumberText::ParseInt(field.Text());
    return value ? value : Refuse(field, "a whole number");
}

std::optional<Vec3> ReadVector(const Triple& fields) {
    Vec3 vector;
    for (std::size_t i = 0; i < Axes.size(); ++i) {
        const std::optional<float> value = NumberText::ParseFloat(fields[i]->Text());
        if (!value || !std::isfinite(*value))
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
