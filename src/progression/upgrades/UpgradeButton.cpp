/*
 * Draws one upgrade in either a cash or a free look and forwards taps while clicking is enabled.
 * `SetUpgradeAvailable` chooses the look, and the free one starts a poll that runs until a video
 * is ready. `Dispose` stops that poll and blocks further changes of look.
 */
#include "progression/upgrades/UpgradeButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/OfferButtons.h"
#include "progression/Punch.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float VideoPollSeconds = 0.5f;
constexpr Punch IdlePunch{.size = 0.03f, .vibrato = 2};
constexpr Punch PurchasePunch{.size = 0.2f, .vibrato = 2};

}  // namespace

void UpgradeButton::OnClick() {
    if (isClickable)
        OnClicked.Invoke();
}

void UpgradeButton::UpdateCoinText(int coin) {
    currencyText->text = Format("{0}", coin);
}

void UpgradeButton::UpdateLevelText(int level) {
    levelText->text = Format("<size=34>等级</size> {0}", level);
}

void UpgradeButton::SetUpgradeAvailable(bool adAvailable, int multiplier) {
    if (isDisposed)
        return;

    // A quick second tap meant to buy again must not start a video, nor the other way round.
    if (moneyIcon->IsActiveSelf() == adAvailable)
        button->Hold();
    moneyIcon->SetActive(!adAvailable);
    // With a multiplier of 3 the free look grants 3 levels, and the cash look 1.
    multiplierValue = adAvailable ? multiplier : 1;
    if (adAvailable) {
        CheckReward();
        currencyText->text = Format("免费<color=green>+{0}</color>", multiplier);
    } else {
        // A poll left running would put a video icon back over the cash look.
        timerTween.Kill();
        adsIcon->SetActive(false);
        loadingIcon->SetActive(false);
    }
}

void UpgradeButton::CheckReward() {
    // Killed first, so that repeated calls do not leave several polls running side by side.
    timerTween.Kill();
    if (isDisposed)
        return;

    ShowVideoIcon(*adsIcon, *loadingIcon);
    if (loadingIcon->IsActiveSelf())
        timerTween = After(VideoPollSeconds, [this] { CheckReward(); });
}

void UpgradeButton::SetLock(bool value) {
    // Clicking starts out disabled, so `SetLock(false)` before `EnableClick` still shows the lock.
    const bool isLocked = value || !isClickable;
    lockIcon->SetActive(isLocked);
    unLockIcon->SetActive(!isLocked);
}

void UpgradeButton::PlayIdlePunchTween(float duration) {
    // Shares `punchTween` with the purchase punch, so the two do not pull at the scale together.
    punchTween.Replace(IdlePunch.Play(*this, transform, duration).SetLoops(Tween::Forever, Loop::Yoyo));
}

void UpgradeButton::PlayPurchasePunchTween(float duration, std::function<void()> onCompleted) {
    punchTween.Replace(PurchasePunch.Play(*this, transform, duration).OnComplete(std::move(onCompleted)));
}

void UpgradeButton::StopTweens() {
    punchTween.Kill();
    // A punch killed halfway leaves the button at an in-between size, which the next one would
    // start from.
    transform.SetLocalScale(Vec3::One);
}

void UpgradeButton::Dispose() {
    timerTween.Kill();
    isDisposed = true;
}

}  // namespace GameAssets::Scripts::UI
