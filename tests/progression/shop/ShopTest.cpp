/*
 * Opens the skin and costume shop inside a running level and checks browsing, buying by video and
 * what closing does. The action button's state tells what the shown item allows, and the shared
 * containers tell what is owned and selected. A changed selection takes effect on closing, by a
 * restart of the level, or earlier through an announcement when the tab is switched. Several tests
 * use the plain game->Press at moments when the button should ignore it, whereas the fixture's
 * Press waits until the button can be pressed.
 */
#include "engine/ui/Button.h"
#include "framework/game/GameConfigs.h"
#include "progression/shop/ShopButton.h"
#include "progression/shop/SkinShop.h"
#include "progression/shop/UICameraRenderer.h"
#include "run/balls/Ball.h"
#include "scenes/SharedAssets.h"
#include "sdk/Services.h"
#include "support/GameTest.h"

namespace Cascade {
namespace {

using enum ShopButtonState;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ShopTest : public GameTest {
protected:
    static SkinContainer& Skins() { return *Shared().skinContainer; }
    static ShopButtonState State() { return Find<ShopButton>()->CurrentState(); }
    // Identifies the balls by the name of the prefab they were made from, which is how a skin
    // shows on the road.
    static bool IsOnRoad(const Template& ball) {
        return std::ranges::any_of(FindAll<Ball>(),
                                   [&](auto other) { return other->PrefabName() == ball.Name(); });
    }

    /// Skin 1 is on offer, and all after it are locked.
    void OpenWithAnOffer() {
        LaunchToLevel([] { Skins().At(1).UnLock(); });
        Open();
    }

    void OpenWithEverythingOwned() {
        options.deployment.remote["unlock_shop_items"] = "true";
        // The costume tab needs this switch; without it the shop offers only the arrows, the
        // action button and closing.
        LaunchToLevel([] { Shared().gameConfigs->costumeShopEnabled = true; });
        Open();
    }

    void Open() {
        Press("hud.shop");
        game->Wait(0.4f);
    }

    /// Also waits out the slide, and the moment after it in which the action button takes no tap.
    void Browse(std::string_view arrow) {
        game->Press(arrow);
        game->Wait(0.4f + Button::HoldSeconds);
    }

    /// Whether the level was restarted.
    bool Close() {
        // The reference is taken before closing and turns empty if that scene is unloaded, even
        // when a new one of the same name replaces it.
        const Ref<Scene> scene = Scenes::Loaded("Game");
        game->Press("shop.close");
        game->Wait(0.5f);
        WaitForLevel();
        EXPECT_FALSE(game->CanPress("shop.close"));
        return !scene;
    }
};

TEST_F(ShopTest, AFreshInstallOwnsTheFirstSkinAndMayOnlyLookAtTheRest) {
    LaunchToLevel();
    Open();
    EXPECT_TRUE(Shows(Skins().At(0).SkinName()));
    EXPECT_EQ(State(), Current);
    EXPECT_THAT(game->Controls(),
                testing::UnorderedElementsAre("shop.next", "shop.previous", "shop.action", "shop.close"));

    // Stepping back from the first skin wraps round to the last.
    Browse("shop.previous");
    const SkinValue& last = Skins().SkinValues().back();
    EXPECT_TRUE(Shows(last.SkinName()));
    EXPECT_TRUE(Shows("效果</size></color>" + last.BonusText()));
    game->Press("shop.action");
    // The press on a locked skin has no effect, and the shop can still be browsed afterwards.
    EXPECT_EQ(State(), Lock);
    Browse("shop.next");
    EXPECT_EQ(State(), Current);

    EXPECT_FALSE(Close());
    game->Tap({270, 500});
    // Closing must hand touches back to the game, so a tap on the road starts the run.
    EXPECT_NE(game->Run(), RunState::Waiting);
}

TEST_F(ShopTest, OnlyAVideoWatchedToItsEndBuysASkin) {
    OpenWithAnOffer();
    Browse("shop.next");
    // Discards the events so far, so that the lists below hold only what the videos cause.
    TakeEventNames();

    game->Press("shop.action");
    SkipAd();
    // The ad mode is switched on the running service, since the level is already launched.
    Sdk::Get().ads.SetMode(Sdk::AdMode::Failing);
    Press("shop.action");
    game->Wait(1);
    EXPECT_FALSE(Skins().At(1).IsPurchased());
    const auto refused = TakeEventNames();
    EXPECT_THAT(refused,
                Contains(testing::AllOf(HasSubstr("ballSkinButton"), HasSubstr("canceled"))).Times(1));
    EXPECT_THAT(refused, Contains(testing::AllOf(HasSubstr("ballSkinButton"), HasSubstr("failed"))).Times(1));
    EXPECT_THAT(refused, Not(Contains("skin_claim")));

    Sdk::Get().ads.SetMode(Sdk::AdMode::Local);
    Press("shop.action");
    WatchAd();
    game->Wait(0.1f);
    EXPECT_EQ(State(), Current);
    EXPECT_THAT(TakeEventNames(), Contains("skin_claim").Times(1));
    // The level has to restart for the new selection, and the balls on the road then come from
    // skin 1 alone.
    EXPECT_TRUE(Close());
    EXPECT_TRUE(IsOnRoad(Skins().At(1).BallPrefabs().front()));
    EXPECT_FALSE(IsOnRoad(Skins().At(0).BallPrefabs().front()));
}

TEST_F(ShopTest, AnOfferWaitsForAVideoToBeReady) {
    OpenWithAnOffer();
    Sdk::Get().ads.SetMode(Sdk::AdMode::Empty);
    Browse("shop.next");
    game->Press("shop.action");
    EXPECT_EQ(State(), Loading);

    Sdk::Get().ads.SetMode(Sdk::AdMode::Local);
    // The button polls for a video, so it changes without a touch once a poll finds one.
    game->Wait(0.55f);
    EXPECT_EQ(State(), Ads);
}

TEST_F(ShopTest, ATapAsTheOfferComesReadyStartsNoVideo) {
    OpenWithAnOffer();
    Sdk::Get().ads.SetMode(Sdk::AdMode::Empty);
    Browse("shop.next");
    Sdk::Get().ads.SetMode(Sdk::AdMode::Local);
    // Returns as soon as the state changes, so the next press falls into the short time in which
    // the button takes no tap.
    ASSERT_TRUE(game->WaitUntil([] { return State() == Ads; }, 1));

    game->Press("shop.action");
    game->Wait(1);
    EXPECT_FALSE(Sdk::Get().ads.Showing().has_value());
    Press("shop.action");
    EXPECT_TRUE(Sdk::Get().ads.Showing().has_value()) << "once the offer has been seen";
}

TEST_F(ShopTest, APressDuringASlideNeitherClaimsNorSelectsALockedSkin) {
    OpenWithAnOffer();
    // Skin 1 is the item being left, first on offer and then owned but not selected. The step goes
    // on to locked skin 2, so a press that still acted on the old state would open a video or
    // select a skin.
    for (const ShopButtonState leaving : {Ads, Select}) {
        if (leaving == Select)
            Skins().At(1).Purchase();
        // Timed so that the two presses fall just after a poll, which would also refresh the button.
        Close();
        game->Press("hud.shop");
        // The waits keep to the timing described above: 0.52 seconds after opening, then 0.55
        // after the first step.
        game->Wait(0.52f);
        game->Press("shop.next");
        game->Wait(0.55f);
        ASSERT_EQ(State(), leaving);

        game->Press("shop.next");
        game->Press("shop.action");
        game->Wait(4);
        EXPECT_FALSE(game->CanPress("ad.close"));
        EXPECT_EQ(Skins().CurrentIndex(), 0);
    }
}

TEST_F(ShopTest, QuickStepsShowOnlyTheLastItem) {
    OpenWithAnOffer();
    // Runs on every frame until the test ends, so even a brief appearance of skin 1 or 2 on the
    // way to skin 3 would fail.
    game->onFrame.Subscribe(
        owner, [] { EXPECT_FALSE(Shows(Skins().At(1).SkinName()) || Shows(Skins().At(2).SkinName())); });
    game->Press("shop.next");
    game->Press("shop.next");
    Browse("shop.next");
    EXPECT_TRUE(Shows(Skins().At(3).SkinName()));
}

TEST_F(ShopTest, ClosingDuringASlideLeavesOnlyTheShopIcon) {
    OpenWithAnOffer();
    game->Press("shop.next");
    EXPECT_FALSE(Close());
    // The icon in the game's own display uses the same camera and model holder, so closing must
    // switch those back on and hide only the preview.
    EXPECT_TRUE(UICameraRenderer::Instance->shopModel->IsActive());
    EXPECT_TRUE(UICameraRenderer::Instance->uiCamera->IsActive());
    EXPECT_FALSE(UIShopPreview::Instance->previewPoints.front()->object.IsActive());
}

TEST_F(ShopTest, ANewCostumeRestartsTheLevelAndUnlockingKeepsTheChoices) {
    OpenWithEverythingOwned();
    Browse("shop.costumes");
    EXPECT_EQ(State(), Current);
    Browse("shop.next");
    EXPECT_EQ(State(), Select);
    game->Press("shop.action");

    EXPECT_TRUE(Close());
    EXPECT_EQ(Shared().costumeContainer->CurrentIndex(), 1);
    // Having everything unlocked must not move the skin selection, which stays at the first.
    EXPECT_EQ(Skins().CurrentIndex(), 0);
}

TEST_F(ShopTest, ATabSwitchAnnouncesAChangeInsteadOfARestart) {
    OpenWithEverythingOwned();
    int announcements = 0;
    Shared().onCurrentSkinChanged->Subscribe(owner, [&] { ++announcements; });
    Browse("shop.next");
    game->Press("shop.action");
    Browse("shop.costumes");
    // The tab switch itself announces the new skin. That settles the change, so closing below
    // finds nothing left to restart for and does not announce it again.
    EXPECT_EQ(announcements, 1);

    EXPECT_FALSE(Close());
    EXPECT_EQ(announcements, 1);
    Open();
    // The shop opens again on the costume tab that was in use when it closed.
    EXPECT_TRUE(Shows(Shared().costumeContainer->At(0).CostumeName()));
}

}  // namespace
}  // namespace Cascade
