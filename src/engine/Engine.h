// What nearly every component needs. Physics, drawing, widgets, sound, touch and storage are included by
// those who use them.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
