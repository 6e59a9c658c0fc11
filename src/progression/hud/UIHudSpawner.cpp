/*
 * Shows each text on a label from a fixed pool and moves it up the screen for one second. Being
 * active is what marks a label as taken: spawning switches it on, and the end of the rise switches
 * it off for the next text.
 */
#include "progression/hud/UIHudSpawner.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace GameAssets::Scripts::UI {
namespace {

constexpr float RiseHeight = 200;  ///< Canvas units.
constexpr float RiseSeconds = 1;

}  // namespace

void UIHudSpawner::Awake() {
    Instance = this;
    camera = Camera::Main();
    scoreTexts.emplace(textPrefab, transform, poolAmount);
}

void UIHudSpawner::SpawnText(const Transform& target, Vec3 offset, const std::string& message, Color color) {
    SceneObject* free = scoreTexts->FirstFree();
    if (!free)
        return;
    const Ref<Label> label = free->Get<Label>();
    label->text = message;
    label->color = color;
    free->SetActive(true);

    // The world point is fixed at spawn, so the text does not follow a moving target, but it is
    // projected anew at each step to keep up with the camera.
    const auto place = [this, label, point = target.Position() + offset](float risen) {
        const Vec3 onScreen = camera->WorldToScreen(point);
        // A point that the camera has passed would show mirrored, at the top of the screen.
        label->SetEnabled(onScreen.z > 0);
        // At a canvas scale of 2, a rise of 100 units moves the text 200 on the screen.
        label->rect.SetScreenPosition({onScreen.x, onScreen.y + risen * Canvas::Scale()});
    };
    // A reused label still stands where its last rise ended.
    place(0);
    Tweens::Value(*this, 0, RiseHeight, RiseSeconds, place).SetEase(Ease::Linear).OnComplete([label] {
        label->object.SetActive(false);
    });
}

}  // namespace GameAssets::Scripts::UI
