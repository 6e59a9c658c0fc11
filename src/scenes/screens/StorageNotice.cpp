/*
 * Puts up to two red notices over the banner's place, on a sheet that survives scene loads. The
 * damage notice is made only if a damaged file is already known at this call, so the settings have
 * to be loaded first. The other is always made and follows the state of saving.
 */
#include "scenes/screens/StorageNotice.h"

#include "engine/storage/Settings.h"
#include "scenes/screens/Dialog.h"

namespace Cascade {
namespace {

constexpr float DamageNoticeSeconds = 15;
/// The one place where it hides nothing that the player needs.
constexpr Layout OverTheBanner =
    At(Anchor::Bottom, {0, 6 - Kit::BannerHeight / 2}, {1000, Kit::BannerHeight - 20});

SceneObject& AddNotice(SceneObject& area, const std::string& heading, const std::string& detail) {
    UiImage& slab = Kit::Slab(area, Palette::Red, OverTheBanner);
    Kit::PopIn(slab);
    Kit::Text(slab, heading, 46, Row(Anchor::Center, 27, 64, 30));
    Kit::Text(slab, detail, 34, Row(Anchor::Center, -31, 50, 30));
    return slab.object;
}

}  // namespace

void AddStorageNotice() {
    SceneObject& sheet = Kit::Sheet("StorageNotice", Kit::Tier::Dialogs);
    sheet.SurviveSceneLoads();
    SceneObject& area = Kit::UsableArea(sheet);

    if (const auto& file = Settings().DamagedFile()) {
        Kit::ShowWhile(AddNotice(area, "存档已损坏，游戏从头开始",
                                 Format("原文件已保留为 {0}", file->filename().string())),
                       [shownFor = 0.0f]() mutable {
                           // The lambda keeps its own total, hence mutable. Each check adds one
                           // frame's unscaled time, so it has to be asked once a frame for the 15
                           // seconds to hold.
                           return (shownFor += Time::UnscaledDelta()) < DamageNoticeSeconds;
                       });
    }
    Kit::ShowWhile(AddNotice(area, "无法保存进度", "请检查磁盘空间和文件权限，游戏会自动重试"),
                   [] { return Settings().IsFailingToSave(); });
}

}  // namespace Cascade
