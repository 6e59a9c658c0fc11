#include "sdk/Record.h"

#include <nlohmann/json.hpp>

namespace Sdk {
namespace {

nlohmann::ordered_json ToObject(const Record& record) {
    auto object = nlohmann::ordered_json::object();
    for (const Field& field : record)
        std::visit([&](const auto& value) { object[field.name] = value; }, field.value);
    return object;
}

}  // namespace

std::string ToJson(const Record& record, const Record& parameters) {
    nlohmann::ordered_json object = ToObject(record);
    if (!parameters.empty())
        object["parameters"] = ToObject(parameters);
    // Text that is not UTF-8 must not cost the whole record.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Sdk
