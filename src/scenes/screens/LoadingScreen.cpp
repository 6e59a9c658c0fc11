/*
 * Builds the covers that hide the game while it loads. The splash and the loading panel share
 * AddCover, so their pictures match; the panel version adds an Animator and a LoadingPanel that
 * get the cover's parts. The curtain is a plain backdrop with a timed fade, started by the event
 * for a loaded level. Movement and fades are written as functions of progress or elapsed seconds.
 */
#include "scenes/screens/LoadingScreen.h"

#include "engine/tween/Animator.h"
#include "progression/loading/LoadingPanel.h"
#include "scenes/SharedAssets.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"

namespace Cascade {
namespace {

constexpr float ClosingSeconds = 0.35f;

struct Cover {
    SceneObject& content;
    UiImage& logo;
    SceneObject& waitingSign;
};

/// A row of balls that hop one after another.
void AddHoppingBalls(SceneObject& parent) {
    constexpr Palette::Tone Tones[] = {Palette::Red, Palette::Yellow, Palette::Green, Palette::Purple};
    constexpr float Spacing = 104, HopHeight = 70, Lag = 0.14f;

    std::vector<Ref<UiRect>> balls;
    for (const Palette::Tone& tone : Tones) {
        // balls.size() is the index of the ball about to be added. With four tones the middle
        // index is 1.5, so x runs -156, -52, 52, 156 and the row is centred.
        const float x = (balls.size() - (std::size(Tones) - 1) / 2.0f) * Spacing;
        UiImage& ball = Kit::Plate(parent, tone.face, Centered({x, 0}, {68, 68}));
        ball.object.Add<Outline>(Palette::Ink, 7.0f);
        Kit::Plate(ball, Color::White.WithAlpha(0.8f), Centered({-12, 14}, {18, 18}));
        balls.emplace_back(ball.rect);
    }
    auto& animator = parent.Add<Animator>();
    // The list of balls is held by copy, as the vector is a local. Each ball is in the air for
    // half a cycle and clamped to the ground for the rest. Ball 0 peaks at progress 0.25 and ball
    // 1 at 0.39.
    animator.AddState("Hop", {.duration = 0.9f, .loops = true, .pose = [balls](float progress) {
                                  for (std::size_t i = 0; i < balls.size(); ++i)
                                      balls[i]->layout.position.y =
                                          HopHeight * std::max(0.0f, std::sin(2 * Pi * (progress - i * Lag)));
                              }});
    animator.Play("Hop");
}

Cover AddCover(SceneObject& sheet) {
    SceneObject& content = Kit::Group(sheet, "Content");
    Kit::Backdrop(content, Palette::Welcome);

    SceneObject& area = Kit::UsableArea(content);
    Kit::Rays(area, Centered({0, 150}, {1700, 1700}));
    UiImage& logo = Kit::Icon(area, "logo", Centered({0, 170}, {960, 480}));
    SceneObject& waitingSign = Kit::Group(area, "Waiting", Centered({0, -480}, {600, 100}));
    AddHoppingBalls(waitingSign);
    Kit::Text(waitingSign, "加载中", 56, Centered({0, -120}, {600, 90}));
    return {content, logo, waitingSign};
}

}  // namespace

void AddSplash() {
    AddCover(Kit::Sheet("Splash", Kit::Tier::Loading));
}

void AddCurtain() {
    constexpr float Seconds = 0.25f;
    UiImage& curtain = Kit::Backdrop(Kit::Sheet("Curtain", Kit::Tier::Curtain), Palette::Welcome);
    curtain.takesTouches = false;
    const auto lift = [&fade = curtain.object.Add<CanvasGroup>()](Transform&, float seconds) {
        fade.alpha = 1 - SmoothStep(0, Seconds, seconds);
    };
    auto& lifting = curtain.object.Add<Kit::Motion>(lift, Seconds);
    // The motion is held back until the level has loaded, or its 0.25 s would run out over an
    // unfinished scene.
    lifting.SetEnabled(false);
    Shared().onNextLevelLoaded->Subscribe(lifting, [&lifting] { lifting.SetEnabled(true); });
}

void AddLoadingCover() {
    SceneObject& sheet = Kit::Sheet("LoadingPanel", Kit::Tier::Loading);
    const Cover cover = AddCover(sheet);
    // The content is switched off but the sheet is not, as the animator and panel added below sit
    // on the sheet.
    cover.content.SetActive(false);

    // The alpha only ever falls: ads that start late play this a second time, over a game in progress.
    const auto uncover = [&fade = cover.content.Add<CanvasGroup>(),
                          &logo = cover.logo.transform](float progress) {
        fade.alpha = std::min(fade.alpha, 1 - SmoothStep(0, 1, progress));
        // The logo swells from 1 to 1.5 as it fades; halfway through it is at 1 + 0.5 * 0.25 =
        // 1.125.
        logo.SetLocalScale(Vec3::One * (1 + 0.5f * Evaluate(Ease::InQuad, progress)));
    };
    auto& animator = sheet.Add<Animator>();
    animator.AddState(LoadingPanel::CompleteAnimation, {.duration = ClosingSeconds, .pose = uncover});

    auto& panel = sheet.Add<LoadingPanel>();
    panel.animator = animator;
    panel.content = cover.content;
    panel.loadingContent = cover.waitingSign;
}

}  // namespace Cascade
