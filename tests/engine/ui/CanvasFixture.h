/*
 * Lets UI tests place widgets on one canvas and touch them. Layouts are in canvas units but
 * touches in pixels, so a widget 200 units wide spans 100 pixels.
 */
#pragma once

#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

namespace Engine {

/// A world with one canvas, on a screen of 540 x 960: two units to a pixel.
class CanvasFixture : public WorldTest {
protected:
    static constexpr Vec2 Middle{270, 480};

    template <class T>
    static T& AddTo(SceneObject& parent, Layout layout = {}, std::string name = "widget") {
        return parent.AddChild(std::move(name)).Add<UiRect>(layout).object.template Add<T>();
    }

    // Gives each event a frame of its own, so a tap takes two. Tests that need several events in
    // one frame call `host.Send` directly.
    void Send(InputEvent event) {
        host.Send(std::move(event));
        RunFrames(1);
    }

    void Down(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Phase::Down, at, finger}); }
    void Move(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Phase::Move, at, finger}); }
    void Up(Vec2 at, int finger = 0) { Send(FingerEvent{FingerEvent::Phase::Up, at, finger}); }

    void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }

    SceneObject& sheet = SceneObject::Create("sheet").Add<Canvas>().object;
};

}  // namespace Engine
