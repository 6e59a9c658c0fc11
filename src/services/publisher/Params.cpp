/*
 * Stores event parameters in three separate lists, one for each kind of value, with one shared
 * routine that enforces the limit and replaces repeated keys. The kinds don't know of each other,
 * so an event can hold twelve values, and the same key may appear once under each kind.
 */
#include "services/publisher/Params.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace OrvaneSDK {
namespace {

template <class Value>
void Fill(Params::Slots<Value>& slots, std::string_view kind, const std::string& key, const Value& value) {
    if (slots.size() == Params::SlotCount) {
        Engine::Log::Error(Engine::Format("You cannot set more than {} {} values for event parameters.",
                                          Params::SlotCount, kind));
        return;
    }
    // A key that is set again keeps its place, so its slot number in the record stays the same.
    if (const auto slot = std::ranges::find(slots, key, &std::pair<std::string, Value>::first);
        slot != slots.end())
        slot->second = value;
    else
        slots.emplace_back(key, value);
}

}  // namespace

// Returns a reference to allow chaining. After `Params::New()` that reference is to a temporary,
// so copy the result to keep it beyond the statement.
Params& Params::Set(const std::string& key, const std::string& value) {
    Fill(stringVals, "string", key, value);
    return *this;
}

Params& Params::Set(const std::string& key, int value) {
    Fill(intVals, "int", key, value);
    return *this;
}

Params& Params::Set(const std::string& key, double value) {
    Fill(doubleVals, "double", key, value);
    return *this;
}

}  // namespace OrvaneSDK
