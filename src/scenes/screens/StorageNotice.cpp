#include "scenes/screens/StorageNotice.h"

#include "engine/storage/Settings.h"
#include "scenes/screens/Dialog.h"

namespace Cascade {
namespace {

constexpr float DamageNoticeSeconds = 15;

SceneObject& AddNotice(SceneObject& area, const std::string& heading, const std::string& detail) {
    UiImage& slab = Kit::Slab(area, Palette::Red, At(Anchor::Top, {0, -Kit::HudHeight - 110}, {1000, 180}));
    Kit::PopIn(slab);
    Kit::Text(slab, heading, 52, Row(Anchor::Center, 36, 76, 30));
    Kit::Text(slab, detail, 36, Row(Anchor::Center, -40, 60, 30));
    return slab.object;
}

}  // namespace

void AddStorageNotice() {
    SceneObject& sheet = Kit::Sheet("StorageNotice", Kit::Tier::Dialogs);
    sheet.SurviveSceneLoads();
    SceneObject& area = Kit::UsableArea(sheet);

    if (const auto& file = Settings().DamagedFile()) {
        ShowWhile(AddNotice(area, "存档已损坏，游戏从头开始",
                            Format("原文件已保留为 {0}", file->filename().string())),
                  [shownFor = 0.0f]() mutable {
                      return (shownFor += Time::UnscaledDelta()) < DamageNoticeSeconds;
                  });
    }
    ShowWhile(AddNotice(area, "无法保存进度", "请检查磁盘空间和文件权限，游戏会自动重试"),
              [] { return Settings().IsFailingToSave(); });
}

}  // namespace Cascade
