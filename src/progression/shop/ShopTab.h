#pragma once

#include "progression/Links.h"
#include "services/ads/AdRequest.h"

namespace GameAssets::Scripts::UI {

class ShopButton;

/// A carousel over one catalogue: it shows an item at a time, with a button that claims or selects it.
class ShopTab : public Component {
public:
    Ref<HapticFeedback> hapticFeedback;
    Ref<ShopButton> button;
    Ref<Label> itemNameText;
    Ref<Label> bonusInformationText;
    Ref<UiRect> previewRect;
    float swipeValue = 1000;  ///< Canvas units that the preview slides out by.

    /// Once in a scene, before the first `Show`.
    virtual void Setup();
    void Show();
    /// Announces a change of the choice, and takes that as the new baseline.
    void Hide();
    /// Whether the choice differs from the one at set-up, or from the last announced.
    bool IsChanged() const;

    void SetSkinName(const std::string& name);
    /// Null empties the label.
    void SetBonusText(const CatalogueItem* item);
    /// Gives the button the state of the item that is shown.
    void UpdateState();
    /// Does so again and again until `Hide`, as a video may become ready at any time.
    void CheckAds();
    void OnShopButtonClicked();

protected:
    void Select(int index);
    void Next() { Step(1, DefaultEase); }
    void Previous() { Step(-1, Ease::Linear); }
    int ShownIndex() const { return shownIndex; }

private:
    virtual Catalogue& Items() const = 0;
    virtual VoidGameEvent& ChangeSignal() const = 0;
    virtual const std::string& ShownName() const = 0;
    virtual void ShowPreview() const = 0;
    virtual void ReportVideo(VTRewardedAdResult, int /*index*/) const {}

    void OnDisable() override { ad.Cancel(); }

    void RefreshItem();
    void OnRewardedResult(VTRewardedAdResult result, int index);

    void Step(int direction, Ease ease);
    Tween Slide(float fromX, float toX, Ease ease);
    void StopSliding();

    AdRequest ad;
    Tween adTween, swipeTween, punchTween;
    int baselineIndex = 0;
    int shownIndex = 0;  ///< Moves on as a slide starts, ahead of what is on the screen.
};

}  // namespace GameAssets::Scripts::UI
