#pragma once

#include "engine/ui/InputField.h"
#include "framework/Prelude.h"

#include <array>
#include <optional>

/// Numbers in and out of the panel's text fields. A reader gives nothing for a field whose text it does not
/// take, which it marks and logs.
namespace CreativeTools::NumberFields {

/// The fields of x, y and z.
using Triple = std::array<Ref<InputField>, 3>;

std::optional<int> ReadInt(InputField& field);
std::optional<Vec3> ReadVector(const Triple& fields);

void Write(InputField& field, int value);
void Write(const Triple& fields, Vec3 value);

}  // namespace CreativeTools::NumberFields
