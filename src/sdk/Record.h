#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Sdk {

struct Field {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// Named values in a fixed order: an event, or an event's parameters.
using Record = std::vector<Field>;

/// One JSON object on one line. `parameters`, unless empty, become a nested object of that name.
std::string ToJson(const Record& record, const Record& parameters = {});

}  // namespace Sdk
