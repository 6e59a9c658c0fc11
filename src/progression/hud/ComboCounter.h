#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/events/GameEvents.h"
#include "framework/game/GameConfigs.h"

namespace GameAssets::Scripts::UI {

/// Counts the balls spawned in a streak. When none has come for a while the count fades, and the message of
/// the streak's grade pops up.
class ComboCounter : public Component {
public:
    Ref<GameConfigs> configs;
    Ref<SceneObject> content;  ///< Active while a streak runs.
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> countText, messageText;
    Ref<SceneObject> messageRoot;
    Ref<VoidGameEvent> onBallSpawned;

    /// Counts one ball.
    void UpdateCombo();
    /// The first grade that reaches the streak. A streak beyond them all gets the first, not the last.
    const ComboInfo& GetComboInfo(int streak) const;
    void UpdateComboInformation(int streak) { UpdateVertexGradient(*countText, GetComboInfo(streak)); }
    void PopMessage(int streak);
    void StartComboBreakTimer();
    void ResetValues();

    void SetText(int streak) { countText->text = Format("{0}", streak); }
    void SetAlpha(float alpha) { canvasGroup->alpha = alpha; }
    void SetActiveContent(bool active) { content->SetActive(active); }
    static void UpdateVertexGradient(Label& text, const ComboInfo& grade);

private:
    void Awake() override;

    void OnBallSpawned();
    void FadeOut();
    void EndStreak();
    void ShrinkMessage();

    int count = 0;
    Tween punchTween;
    Tween timerTween;  ///< The wait for the break, then the fade.
    Tween scaleTween;  ///< The message's pop, stay and shrink in turn.
};

}  // namespace GameAssets::Scripts::UI
