// The real game on the virtual clock, worked from outside as a player would work it: by touches, through
// hit-testing. It looks inside only to report.
#pragma once

#include "app/Game.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/host/VirtualHost.h"

#include <optional>

namespace GameAssets::Scripts::InGame {
class GameStatusHandler;
}

namespace Cascade {

enum class RunState { Loading, Waiting, Aiming, Rolling, Won, Lost };

std::string_view NameOf(RunState state);

/// Something that the game gave to an outside service.
struct ServiceRecord {
    std::string service;
    std::string record;  ///< A JSON object.
};

/// What a player cannot do, such as press a control that is covered, throws `UserError`.
class Playtest {
public:
    /// Without a data folder in `options` it makes a temporary one. No frame has run when this returns.
    Playtest(GameOptions options, std::uint64_t seed);

    void RunFrame();
    /// One frame that comes after the machine has stood still for that long.
    void Stall(float seconds);
    void Wait(float seconds);
    /// Runs frames until `isDone`; false if that has not come within `seconds`.
    bool WaitUntil(const std::function<bool()>& isDone, float seconds);

    /// Each takes one frame. Points are pixels from the bottom left.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    void Tap(Vec2 point);

    bool CanPress(std::string_view control) const;
    void Press(std::string_view control);
    /// Replaces a field's text and ends the edit.
    void Type(std::string_view field, const std::string& text);
    /// Drags a scroll bar to a value from 0 to 1.
    void Slide(std::string_view scrollBar, float value);
    void SetFocus(bool hasFocus);
    /// Says no to whichever question of a first start is being asked, once it takes taps.
    void DeclineQuestions();

    /// Not a player's doing: from the next load on, every level is the one of that number.
    void PinLevel(int number);

    /// The level's scene once it is loaded, such as "Level3"; until then the main one.
    std::string SceneName() const;
    RunState Run() const;
    int ActiveBalls() const;
    /// The names of the controls that a tap would reach now, but for those held for a moment, which a tap
    /// would reach to no effect.
    std::vector<std::string> Controls() const;
    /// Since this was last called.
    std::vector<ServiceRecord> TakeRecords();

    /// Called after every frame.
    Subject<> onFrame;
    VirtualHost host;

private:
    Vec2 FingerPosition(int finger) const;
    bool IsLoading() const;

    std::optional<TemporaryFolder> temporaryFolder;
    std::optional<Game> game;
    Object listener;
    std::vector<ServiceRecord> records;
    Ref<GameStatusHandler> loadedRun;  ///< Absent until the main scene has its level.
    bool hasRunStarted = false;
};

}  // namespace Cascade
