/*
 * Checks the skins, costumes and sounds that ship with the game against limits that hold for new
 * entries too, since the tests walk the catalogues themselves. Previews are rendered and read back
 * pixel by pixel, models are instantiated and their triangles counted, and sounds are synthesised
 * from their recipes. The fixture launches to a level first, because the catalogues and the
 * preview objects come from the running game.
 */
#include "engine/audio/Synthesis.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "framework/catalogues/CostumeContainer.h"
#include "framework/catalogues/SkinContainer.h"
#include "progression/shop/UICameraRenderer.h"
#include "progression/shop/UIShopPreview.h"
#include "scenes/SharedAssets.h"
#include "scenes/main/UiCamera.h"
#include "support/GameTest.h"

namespace Cascade {
namespace {

class ShippedLooksTest : public GameTest {
protected:
    ShippedLooksTest() { LaunchToLevel(); }

    static const auto& Skins() { return Shared().skinContainer->SkinValues(); }
    static const auto& Costumes() { return Shared().costumeContainer->CostumeValues(); }

    // Relies on a transparent background: a pixel with any alpha belongs to the model. More than
    // an eighth must be covered, so an empty or tiny preview fails, and a covered pixel on the rim
    // means that the model runs out of the picture. The picture must be square, as the width
    // serves for both directions.
    static void ExpectWholeInPicture(const std::string& name) {
        const Image picture = UiCameraPicture()->ReadPixels();
        const auto covered = std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.a > 0; });
        EXPECT_GT(covered, std::ssize(picture.Pixels()) / 8) << name;
        const int last = picture.Width() - 1;
        for (int i = 0; i <= last; ++i)
            for (const Pixel rim :
                 {picture.At(i, 0), picture.At(i, last), picture.At(0, i), picture.At(last, i)})
                ASSERT_EQ(rim.a, 0) << name << " is cut off";
    }

    // Adds up the parts of a fresh instance, at three indices to a triangle, so a model made of
    // several meshes counts as a whole.
    static std::size_t Triangles(const Template& model) {
        std::size_t count = 0;
        for (const Ref<MeshRenderer>& part : model.Instantiate().FindAllBelow<MeshRenderer>())
            count += part->mesh->indices.size() / 3;
        return count;
    }
};

TEST_F(ShippedLooksTest, EverySkinsTextStatesItsBonuses) {
    for (const SkinValue& skin : Skins()) {
        const std::pair<const char*, float> bonuses[] = {
            {"球数", skin.BonusBallCount()}, {"收益", skin.BonusIncome()}, {"速度", skin.BonusSpeed()}};
        // A bonus of zero must not be mentioned. The space after the number, also added to the end
        // of the text, stops "+1" from matching "+10".
        for (const auto& [word, value] : bonuses) {
            if (value == 0)
                EXPECT_THAT(skin.BonusText(), testing::Not(testing::HasSubstr(word)));
            else
                EXPECT_THAT(skin.BonusText() + " ", testing::HasSubstr(Format("{} +{} ", word, value)));
        }
    }
}

TEST_F(ShippedLooksTest, EveryPreviewFitsItsPicture) {
    UICameraRenderer::Instance->DisableModels();
    for (const SkinValue& skin : Skins()) {
        // The preview gets time to settle before its picture is read; costumes below need a single
        // frame.
        UIShopPreview::Instance->ShowSkinPreview(&skin);
        game->Wait(1.25f);
        ExpectWholeInPicture(skin.SaveKey());
    }
    for (const CostumeValue& costume : Costumes()) {
        UIShopPreview::Instance->ShowCostumePreview(&costume);
        game->RunFrame();
        ExpectWholeInPicture(costume.SaveKey());
    }
}

TEST_F(ShippedLooksTest, WhatTheRoadMayHoldAThousandOfIsCoarse) {
    // At this budget a thousand balls come to at most 128,000 triangles. A costume is held to the
    // same figure on its own, not together with its ball.
    constexpr std::size_t Budget = 128;
    for (const SkinValue& skin : Skins())
        for (const Template& ball : skin.BallPrefabs())
            EXPECT_LE(Triangles(ball), Budget) << ball.Name();
    for (const CostumeValue& costume : Costumes())
        EXPECT_LE(Triangles(costume.Costume()), Budget) << costume.SaveKey();
}

TEST_F(ShippedLooksTest, EverySoundIsShortAndBeginsAndEndsWithoutAClick) {
    const Json file = Json::Load(Shared().contentFolder / "sounds.json");
    for (const auto& [name, recipe] : file["sounds"].Fields()) {
        // Recipes are read together with the file's shared timbres, so a change to a timbre is
        // tested through the sounds that use it.
        const AudioClip clip = Synthesise(name, SoundRecipe::Read(recipe, file["timbres"]));
        EXPECT_LT(clip.Seconds(), 1.5f) << name;
        // A clip that starts or stops away from zero jumps against the silence around it, which is
        // heard as a click. The first and last eight samples must stay within 0.02 of zero.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(clip.samples[i], 0, 0.02f) << name;
            EXPECT_NEAR(clip.samples[clip.samples.size() - 1 - i], 0, 0.02f) << name;
        }
    }
}

}  // namespace
}  // namespace Cascade
