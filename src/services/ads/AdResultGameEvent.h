/*
 * Names the event that carries an ad's result, and its proxy, by fixing the framework templates to
 * `VTRewardedAdResult`.
 */
#pragma once

#include "framework/events/GameEventProxy.h"
#include "framework/events/GameEvents.h"
#include "services/ads/VTRewardedAdResult.h"

namespace GameAssets::Scripts::Vantor {

class AdResultGameEvent : public GameEvent<VTRewardedAdResult> {};
class AdResultGameEventProxy : public GameEventProxy<AdResultGameEvent, VTRewardedAdResult> {};

}  // namespace GameAssets::Scripts::Vantor
