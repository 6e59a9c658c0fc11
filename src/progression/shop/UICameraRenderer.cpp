/*
 * Shares one UI camera between several models by clearing the stage before each show: `Clear` sets
 * the camera and hides the fixed models, then the caller switches on its own. The shop icon
 * returns with each loaded level, and the camera goes off when play starts.
 */
#include "progression/shop/UICameraRenderer.h"

#include "framework/events/GameEvents.h"

namespace GameAssets::Scripts::UI {
namespace {

// Matches no index, so `SetActiveFaces` turns the whole list off.
constexpr int NoFace = -1;

}  // namespace

void UICameraRenderer::Awake() {
    Instance = this;
    Clear(false);
    onNextLevelLoaded->Subscribe(*this, [this] { ShowShopIcon(); });
    onGameStart->Subscribe(*this, [this] { Clear(false); });
}

void UICameraRenderer::SetActiveCamera(bool active) {
    uiCamera->SetActive(active);
}

// Leaves the camera alone, so a shop tab can clear the models just before its preview appears.
void UICameraRenderer::DisableModels() {
    shopModel->SetActive(false);
    reviveModel->SetActive(false);
    leaderboardModel->SetActive(false);
    SetActiveFaces(successFaces, NoFace);
    SetActiveFaces(failFaces, NoFace);
}

void UICameraRenderer::ShowShopIcon() {
    Clear(true);
    shopModel->SetActive(true);
}

void UICameraRenderer::ShowWin() {
    ShowRandomFace(successFaces);
}

void UICameraRenderer::ShowLose() {
    ShowRandomFace(failFaces);
}

void UICameraRenderer::ShowRevive() {
    Clear(true);
    reviveModel->SetActive(true);
}

void UICameraRenderer::ShowLeaderboard() {
    Clear(true);
    leaderboardModel->SetActive(true);
}

// Visits the whole list, so the face from an earlier show goes off in the same pass.
void UICameraRenderer::SetActiveFaces(std::span<const Ref<SceneObject>> faces, int targetIndex) {
    for (int i = 0; i < std::ssize(faces); ++i)
        faces[i]->SetActive(i == targetIndex);
}

void UICameraRenderer::Clear(bool isCameraOn) {
    SetActiveCamera(isCameraOn);
    DisableModels();
}

void UICameraRenderer::ShowRandomFace(std::span<const Ref<SceneObject>> faces) {
    Clear(true);
    SetActiveFaces(faces, Random().Below(static_cast<int>(faces.size())));
}

}  // namespace GameAssets::Scripts::UI
