/*
 * Checks the models that are rendered for the interface: the shop icon, the win and lose faces and
 * the shop's preview balls, as well as the swapping of sprites. The fixture launches a level in
 * its constructor, because the renderer and the preview are reached through instances that live in
 * it. The tests call their methods directly and then look at which objects are active, at the
 * copies made or at the saved picture.
 */
#include "engine/render/Image.h"
#include "framework/catalogues/SkinContainer.h"
#include "progression/shop/SpriteChanger.h"
#include "progression/shop/UICameraRenderer.h"
#include "progression/shop/UIShopPreview.h"
#include "run/balls/Ball.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

#include <set>

namespace Cascade {
namespace {

class UiCameraTest : public GameTest {
protected:
    UiCameraTest() { LaunchToLevel(); }

    static UICameraRenderer& Models() { return *UICameraRenderer::Instance; }
    static UIShopPreview& Preview() { return *UIShopPreview::Instance; }

    static std::vector<std::string> Shown(const std::vector<Ref<SceneObject>>& objects) {
        std::vector<std::string> names;
        // Keeps only active objects, so an empty result means that the whole group is hidden.
        for (const Ref<SceneObject>& object : objects)
            if (object->IsActive())
                names.push_back(object->name);
        return names;
    }
};

TEST_F(UiCameraTest, TheShopIconShowsUntilTheRunStarts) {
    EXPECT_TRUE(Models().uiCamera->IsActive() && Models().shopModel->IsActive());
    game->Tap({270, 500});
    EXPECT_FALSE(Models().uiCamera->IsActive() || Models().shopModel->IsActive());
}

TEST_F(UiCameraTest, AnyFaceMayShowButOnlyOneAtATime) {
    std::set<std::string> seen;
    // The face is chosen anew on each call, and forty rounds give every one a chance to come up.
    // The lose face shown in between must be gone again after ShowWin.
    for (int i = 0; i < 40; ++i) {
        Models().ShowLose();
        Models().ShowWin();
        EXPECT_TRUE(Shown(Models().failFaces).empty());
        // Stops the test when no face is active, as front() below needs one.
        ASSERT_EQ(Shown(Models().successFaces).size(), 1u);
        seen.insert(Shown(Models().successFaces).front());
    }
    EXPECT_EQ(seen.size(), Models().successFaces.size());
}

TEST_F(UiCameraTest, APreviewReplacesTheOneBeforeAndItsBallsStayPut) {
    const auto copies = [] { return Preview().object.FindAllBelow<Ball>(); };
    Preview().ShowSkinPreview(&Shared().skinContainer->At(0));
    Preview().ShowSkinPreview(&Shared().skinContainer->At(1));
    // A second is long enough for balls under physics to drift or fall from their points.
    game->Wait(1);
    // One copy for each point means that those of the first skin have been removed.
    ASSERT_EQ(copies().size(), Preview().previewPoints.size());
    for (const Ref<Ball>& ball : copies())
        EXPECT_THAT(ball->transform.LocalPosition(), IsNear(Vec3::Zero, 1e-3f));
    EXPECT_TRUE(Shown(Preview().fakePreviewModels).empty());

    // Null stands for an item without a skin to show: the copies go and the fake models take their
    // places.
    Preview().ShowSkinPreview(nullptr);
    game->RunFrame();
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(Shown(Preview().fakePreviewModels).size(), Preview().previewPoints.size());
}

TEST_F(UiCameraTest, SavesWhatItSees) {
    const TemporaryFolder project;
    Models().ShowWin();
    Preview().SaveTexture(project.path);
    const Image picture = Image::LoadPng(project.path / "Assets/preview.png");
    EXPECT_EQ(picture.Size(), (Vec2{512, 512}));
    // The model covers the centre, while the corner stays transparent and so the picture has no
    // background.
    EXPECT_EQ(picture.At(256, 256).a, 255);
    EXPECT_EQ(picture.At(0, 0).a, 0);
}

TEST_F(UiCameraTest, SpriteSwapsFollowOnFromEachOtherAndReachHiddenImages) {
    SceneObject& sheet = Kit::Sheet("Trial", Kit::Tier::Popups);
    UiImage& hidden = Kit::Icon(sheet, "coin", {});
    hidden.object.SetActive(false);
    const UiImage& unlisted = Kit::Icon(sheet, "lock", {});

    SpriteChanger& changer = sheet.Add<SpriteChanger>();
    changer.curSprites = {Sprite("coin"), Sprite("star")};
    changer.newSprites = {Sprite("star"), Sprite("crown")};
    changer.Change();
    // The pairs apply in order to the result so far: coin becomes star, and star becomes crown.
    // Matching against the original sprite alone would stop at star.
    EXPECT_EQ(hidden.sprite, Sprite("crown"));
    EXPECT_EQ(unlisted.sprite, Sprite("lock"));
}

}  // namespace
}  // namespace Cascade
