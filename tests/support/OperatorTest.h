#pragma once

#include "creative/CreativeManager.h"
#include "engine/ui/UiSystem.h"
#include "run/finish/ChainWall.h"
#include "run/finish/Finish.h"
#include "support/GameTest.h"

namespace Cascade {

/// The whole game with the operator panel. Controls go by their names without "creative.".
class OperatorTest : public GameTest {
protected:
    enum Page { GamePage, CameraPage, OffsetPage, LevelPage, UpgradePage, ColorPage };

    OperatorTest() { options.creative = true; }

    static std::string Named(std::string_view control) { return Format("creative.{}", control); }

    void Open(Page page) {
        if (game->CanPress(Named("Show")))
            Use("Show");
        Use(Format("page{}", static_cast<int>(page)));
    }

    void Use(std::string_view control, int times = 1) {
        for (int i = 0; i < times; ++i)
            game->Press(Named(control));
    }

    /// For a control that leaves the level: waits for the next, and for its colours.
    void UseAndReload(std::string_view control) {
        Use(control);
        game->RunFrame();
        WaitForLevel();
        game->Wait(0.3f);
    }

    void Type(std::string_view field, const std::string& text) { game->Type(Named(field), text); }
    void Slide(std::string_view bar, float value) { game->Slide(Named(bar), value); }

    static CreativeManager& Panel() { return *Find<CreativeManager>(); }

    static std::vector<int> ChainCounts() {
        std::vector<int> counts;
        for (const Ref<ChainWall>& wall : Find<Finish>()->chains)
            counts.push_back(wall->maxCount);
        return counts;
    }
};

}  // namespace Cascade
