#pragma once

#include "engine/render/AuthoringMarks.h"
#include "scenes/level/LevelPlan.h"

namespace Cascade {

/// Keeps a level's plan in its scene, and marks on the map what the checks see: the clones' room, the
/// ground that pieces claim, and the respawn points.
class LevelSurvey : public Component, public AuthoringMarks {
public:
    explicit LevelSurvey(std::shared_ptr<const LevelPlan> plan) : plan(std::move(plan)) {}

    const std::shared_ptr<const LevelPlan> plan;

    void DrawMarks(MarkPen& pen) override;
};

}  // namespace Cascade
