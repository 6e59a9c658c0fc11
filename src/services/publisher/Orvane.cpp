/*
 * Turns calls from the game into flat records of named fields and hands them to the SDK's
 * publisher. Each operation first asks whether the services are started; if not, the call does
 * nothing beyond logging a warning. The level operations are events with fixed type names, whereas
 * a transaction has its own record without parameter slots.
 */
#include "services/publisher/Orvane.h"

#include "sdk/Services.h"

namespace OrvaneSDK::Orvane {
namespace {

using namespace Engine;

/// Null, with a warning, before the services have been started.
Sdk::Publisher* Core() {
    if (Sdk::IsStarted())
        return &Sdk::Get().publisher;
    Log::Warning("Orvane SDK is not working: its object must be placed in the first scene");
    return nullptr;
}

/// Every record has all the slots; those not in use are empty or zero.
template <class Value>
void AddSlots(Sdk::Record& record, std::string_view kind, Params::Slots<Value> slots) {
    // `slots` is a copy, so padding it leaves the caller's `Params` as they were. A single int
    // "percent" of 40 becomes key_int1 "percent" and value_int1 40, followed by three pairs of an
    // empty key and 0.
    slots.resize(Params::SlotCount);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        record.push_back({Format("key_{}{}", kind, i + 1), slots[i].first});
        record.push_back({Format("value_{}{}", kind, i + 1), slots[i].second});
    }
}

}  // namespace

void Event(const std::string& type, int level, const Params& parameters) {
    Sdk::Publisher* core = Core();
    if (!core)
        return;
    // The record always has 27 fields: type and level, eight for each of the three kinds, and the
    // custom data.
    Sdk::Record record{{"type", type}, {"level", level}};
    AddSlots(record, "string", parameters.stringVals);
    AddSlots(record, "int", parameters.intVals);
    AddSlots(record, "double", parameters.doubleVals);
    record.push_back({"custom_data", parameters.customData});
    core->SendEvent(std::move(record));
}

void LevelStarted(int level, const Params& parameters) {
    // Asks `IsStarted` directly, because `Event` calls `Core` anyway and a second call here would
    // log the warning twice.
    if (Sdk::IsStarted())
        Sdk::Get().publisher.SetCurrentLevel(level);
    Event(LEVEL_STARTED, level, parameters);
}

void LevelCompleted(int level, const Params& parameters) {
    Event(LEVEL_COMPLETED, level, parameters);
}

void LevelFailed(int level, const Params& parameters) {
    Event(LEVEL_FAILED, level, parameters);
}

void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                 const std::string& source) {
    if (Sdk::Publisher* core = Core())
        core->SendTransaction({{"type", type},
                               {"amount", amount},
                               {"final_amount", finalAmount},
                               {"source", source},
                               {"level", level}});
}

void ShowSettingsView() {
    // Only raises a flag on the publisher; nothing is drawn here.
    if (Sdk::Publisher* core = Core())
        core->isSettingsViewOpen = true;
}

}  // namespace OrvaneSDK::Orvane
