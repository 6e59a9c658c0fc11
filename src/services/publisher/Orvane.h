#pragma once

#include "services/publisher/Params.h"

#include <cstdint>

/// The game's side of the publisher's service. Until that has been started, records are dropped with a
/// warning.
namespace OrvaneSDK::Orvane {

inline constexpr const char* LEVEL_STARTED = "level_started";
inline constexpr const char* LEVEL_FAILED = "level_failed";
inline constexpr const char* LEVEL_COMPLETED = "level_completed";

void Event(const std::string& type, int level, const Params& parameters = {});
void LevelStarted(int level, const Params& parameters = {});
void LevelCompleted(int level, const Params& parameters = {});
void LevelFailed(int level, const Params& parameters = {});
void Transaction(const std::string& type, int level, std::int64_t amount, std::int64_t finalAmount,
                 const std::string& source);

/// Opens the view that says what is sent, and lets the player change their consent.
void ShowSettingsView();

}  // namespace OrvaneSDK::Orvane
