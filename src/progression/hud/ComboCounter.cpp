/*
 * Turns ball-spawn signals into a count that swells with each ball, then waits, fades and ends in
 * a graded message. The steps form a chain: the completion of the punch starts the wait, the end
 * of the wait starts the fade, and the end of the fade closes the streak. Wait and fade share one
 * handle, so a new ball stops whichever is running and the chain starts over.
 */
#include "progression/hud/ComboCounter.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr Vec3 SwollenCount = Vec3::All(1.25f);
constexpr float SwellSeconds = 0.2f;  ///< Each way.
constexpr float FadeSeconds = 0.25f;  ///< The last part of the break.

constexpr Vec3 TinyMessage = Vec3::All(0.1f);
constexpr float PopSeconds = 0.5f, StaySeconds = 0.5f, ShrinkSeconds = 0.2f;

}  // namespace

void ComboCounter::Awake() {
    onBallSpawned->Subscribe(*this, [this] { OnBallSpawned(); });
}

void ComboCounter::OnBallSpawned() {
    timerTween.Kill();
    // Inactive content means that no streak runs. The reset comes before the ball is counted, so
    // the first ball shows as 1.
    if (!content->IsActiveSelf()) {
        SetActiveContent(true);
        ResetValues();
    }
    UpdateCombo();
}

void ComboCounter::UpdateCombo() {
    UpdateComboInformation(++count);
    SetText(count);
    // The ball may have come in mid-fade or mid-punch. Without these two resets the count would
    // stay half transparent, or swing back to a size above its normal one.
    SetAlpha(1);
    countText->transform.SetLocalScale(Vec3::One);
    // Out and back take 0.4 s together, and the wait for the break begins only after that.
    punchTween.Replace(Tweens::Scale(*this, countText->transform, SwollenCount, SwellSeconds)
                           .SetLoops(2, Loop::Yoyo)
                           .OnComplete([this] { StartComboBreakTimer(); }));
}

const ComboInfo& ComboCounter::GetComboInfo(int streak) const {
    const std::vector<ComboInfo>& grades = configs->ComboInfos();
    // Relies on the grades standing in ascending order of value: with 5, 10 and 20, a streak of 7
    // gets the second.
    const auto grade =
        std::ranges::find_if(grades, [=](const ComboInfo& info) { return info.Value() >= streak; });
    // At least one grade must be configured, as `at` throws on an empty list.
    return grade != grades.end() ? *grade : grades.at(0);
}

void ComboCounter::UpdateVertexGradient(Label& text, const ComboInfo& grade) {
    text.gradient = {grade.TopColor(), grade.BottomColor()};
}

void ComboCounter::StartComboBreakTimer() {
    // The fade is part of the configured break: of 2 s, 1.75 s are waited and the last 0.25 s
    // fade.
    timerTween.Replace(After(configs->ComboBreakDuration() - FadeSeconds, [this] { FadeOut(); }));
}

void ComboCounter::FadeOut() {
    const auto fade = [this](float alpha) { SetAlpha(alpha); };
    timerTween = Tweens::Value(*this, 1, 0, FadeSeconds, fade).OnComplete([this] { EndStreak(); });
}

void ComboCounter::EndStreak() {
    // Needs the count to choose the grade, so it has to come before the reset.
    PopMessage(count);
    SetActiveContent(false);
    ResetValues();
    // Comes after the reset, which sets the alpha back to 1.
    SetAlpha(0);
}

void ComboCounter::ResetValues() {
    count = 0;
    // Text and colours already stand for the first ball while the count is 0.
    SetText(1);
    SetAlpha(1);
    UpdateComboInformation(1);
}

void ComboCounter::PopMessage(int streak) {
    const ComboInfo& grade = GetComboInfo(streak);
    UpdateVertexGradient(*messageText, grade);
    messageText->text = grade.Message();
    messageRoot->SetActive(true);
    messageRoot->transform.SetLocalScale(TinyMessage);

    const auto stay = [this] { scaleTween = After(StaySeconds, [this] { ShrinkMessage(); }); };
    scaleTween.Replace(Tweens::Scale(*this, messageRoot->transform, Vec3::One, PopSeconds)
                           .SetEase(Ease::OutElastic)
                           .OnComplete(stay));
}

void ComboCounter::ShrinkMessage() {
    // The root is switched off only once it has shrunk, so the message does not vanish at full
    // size.
    scaleTween = Tweens::Scale(*this, messageRoot->transform, TinyMessage, ShrinkSeconds)
                     .SetEase(Ease::InSine)
                     .OnComplete([this] { messageRoot->SetActive(false); });
}

}  // namespace GameAssets::Scripts::UI
