/*
 * Gathers the widgets now shown into a list from bottom to top, anew for each use, and draws,
 * hit-tests and reads texts from it, so touch follows what is drawn. One finger presses at a time:
 * BeginPress stores its control in `pressed`, moves go to that control, and EndPress lets it go.
 * `edited` outlasts the press and receives typing while its edit runs, until a press elsewhere
 * ends it. The controls' handlers run inside Faults::Guard.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/render/QuadList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Brush.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/InputField.h"

#include <utility>

namespace Engine {
namespace {

/// What an object hands down to its children.
struct Setting {
    UiFrame frame;
    // In pixels, unlike the bounds of `frame`.
    std::optional<Rect> clip;
    float alpha = 1;

    void ApplyGroupOf(const SceneObject& object) {
        if (const CanvasGroup* group = EffectOn<CanvasGroup>(object))
            alpha *= Clamp01(group->alpha);
    }
};

struct Shown : Setting {
    Widget* widget;
};

// The setting is taken by value, so what one child changes in it does not reach its siblings.
void GatherBelow(const SceneObject& object, Setting setting, std::vector<Shown>& shown) {
    setting.ApplyGroupOf(object);
    // Leaves out the whole branch, so what is faded out is neither drawn nor hit.
    if (!object.IsActiveSelf() || setting.alpha <= 0)
        return;
    if (const UiRect* rect = object.Find<UiRect>()) {
        setting.frame = rect->FrameWithin(setting.frame);
        for (const Ref<Widget>& widget : rect->Widgets())
            if (widget && widget->IsRunning())
                shown.push_back({setting, widget.Get()});
        // Comes after the object's own widgets were added, so these are clipped only by rectangles
        // above them.
        if (rect->clipsChildren) {
            const Rect bounds = setting.frame.ScreenBounds();
            // Nested clips narrow each other: 0 to 100 and 50 to 200 leave 50 to 100. With no clip
            // yet, the bounds meet themselves. A turned rectangle clips to the upright one around
            // it.
            setting.clip = bounds.Intersection(setting.clip.value_or(bounds));
        }
    }
    // A child with its own Canvas is skipped here, as Gather starts from it separately; otherwise
    // its widgets would be listed twice.
    for (const Transform* child : object.transform.Children())
        if (child->object.IsActiveSelf() && !child->object.Find<Canvas>())
            GatherBelow(child->object, setting, shown);
}

/// Every widget that is shown, from the bottom up.
std::vector<Shown> Gather(std::vector<Ref<Canvas>> canvases) {
    // Works on a copy, so canvases that are not running stay registered.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    std::ranges::sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        // The id settles equal orders, which this sort would otherwise leave in no fixed order.
        return std::pair(canvas->sortOrder, canvas->object.Id());
    });
    std::vector<Shown> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        Setting setting{Canvas::Frame()};
        // Starts at the parent, since GatherBelow applies the canvas's own group; from the canvas
        // itself, an alpha of 0.5 would count twice and give 0.25.
        for (const Transform* above = canvas->transform.Parent(); above; above = above->Parent())
            setting.ApplyGroupOf(above->object);
        GatherBelow(canvas->object, setting, shown);
    }
    return shown;
}

Widget* TopmostAt(const std::vector<Shown>& shown, Vec2 point) {
    // Searched from the end, where the topmost lies. A widget that takes touches stops the search
    // even if it is no Control, and so shields what is under it.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [point](const Shown& entry) {
        return entry.widget->takesTouches && entry.frame.Contains(point) &&
               (!entry.clip || entry.clip->Contains(point));
    });
    return hit == shown.rend() ? nullptr : hit->widget;
}

Rect WholeScreen() {
    const Vec2 size = CurrentHost().GetScreen().size;
    return {0, 0, size.x, size.y};
}

bool IsInSight(const Shown& entry) {
    // The extra pixel lets a rectangle with no width or height still count when it lies on the
    // screen.
    const Rect bounds = entry.frame.ScreenBounds().Grown(1);
    const Rect seen = bounds.Intersection(entry.clip.value_or(bounds)).Intersection(WholeScreen());
    return seen.width > 0 && seen.height > 0;
}

}  // namespace

UiSystem& Ui() {
    return World::Local<UiSystem>();
}

UiSystem::UiSystem() {
    Renderer::Overlay().Subscribe(*this, [this](QuadList& quads) {
        // Done before painting starts, so this does not recycle glyphs between two widgets of one
        // pass.
        World::Local<GlyphAtlas>().RecycleIfFull();
        Paint(quads);
    });
}

Ref<Widget> UiSystem::HitTest(Vec2 screenPoint) const {
    return TopmostAt(Gather(canvases), screenPoint);
}

std::vector<ReachableControl> UiSystem::ReachableControls() const {
    const std::vector<Shown> shown = Gather(canvases);
    std::vector<ReachableControl> controls;
    for (const Shown& entry : shown) {
        auto* control = dynamic_cast<Control*>(entry.widget);
        const Vec2 center = entry.frame.ScreenBounds().Center();
        // The control must be topmost at its own middle, so one covered there is left out even if
        // its edges are free.
        if (control && WholeScreen().Contains(center) && TopmostAt(shown, center) == control)
            controls.push_back({control->object.name, center, control});
    }
    return controls;
}

std::vector<std::string> UiSystem::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Shown& entry : Gather(canvases))
        if (const std::string_view text = entry.widget->ShownText(); !text.empty() && IsInSight(entry))
            texts.emplace_back(text);
    return texts;
}

void UiSystem::Paint(QuadList& list) const {
    for (const Shown& entry : Gather(canvases)) {
        if (!IsInSight(entry))
            continue;
        // Set for each widget, even when empty, or the clip of the one before would stay in force.
        list.clip = entry.clip;
        Brush brush(list, entry.frame, entry.alpha);
        entry.widget->Paint(brush);
    }
}

// Losing focus ends the press without a click, but leaves the edit open. Gaining it falls through
// to HandleTyping, which ignores it.
void UiSystem::Handle(const InputEvent& event) {
    if (const auto* finger = std::get_if<FingerEvent>(&event))
        HandleFinger(*finger);
    else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->hasFocus)
        EndPress(false);
    else if (edited && edited->IsEditing())
        HandleTyping(event);
}

void UiSystem::HandleTyping(const InputEvent& event) {
    Faults::Guard(edited, [&] {
        if (const auto* typed = std::get_if<TextEvent>(&event))
            edited->Type(typed->text);
        else if (const auto* key = std::get_if<Key>(&event))
            edited->Press(*key);
    });
}

void UiSystem::HandleFinger(const FingerEvent& event) {
    // A control hidden during its press is let go first, so that a finger coming down in this same
    // event can begin a new one.
    if (pressed && !pressed->IsRunning())
        EndPress(false);
    // While one finger presses, others coming down are ignored.
    if (!pressed && event.phase == FingerEvent::Phase::Down) {
        BeginPress(event);
    } else if (pressed && event.finger == pressingFinger) {
        const bool isOver = IsOverPressed(event.position);
        // Taken from the control's frame as it is now, so the point stays right while the control
        // moves.
        const Vec2 point = pressed->rect.Frame().ToLocal(event.position);
        if (event.phase == FingerEvent::Phase::Up)
            EndPress(isOver);
        else
            Faults::Guard(pressed, [&] { pressed->OnFingerMove(point, isOver); });
    }
}

// A finger that keeps still stays on a control that moves from under it, as one does while it pops in.
bool UiSystem::IsOverPressed(Vec2 screenPoint) const {
    constexpr float Tremor = 16;  // Canvas units.
    const std::vector<Shown> shown = Gather(canvases);
    // Measured from where the finger came down, in pixels: at a scale of 0.5 the limit is 8.
    const bool isStill = (screenPoint - pressPoint).Length() <= Tremor * Canvas::Scale();
    // For a still finger, the control need only be topmost at its own middle, so one that
    // something has since covered there does not count.
    return TopmostAt(shown, screenPoint) == pressed.Get() ||
           (isStill && TopmostAt(shown, pressed->rect.Frame().ScreenBounds().Center()) == pressed.Get());
}

void UiSystem::BeginPress(const FingerEvent& event) {
    const Ref<Control> control = dynamic_cast<Control*>(HitTest(event.position).Get());
    // Ends the old edit before the new control hears of the finger, so onEndEdit has run by then.
    // A press on nothing ends it too, while one on the same field lets it go on.
    if (edited && edited.Get() != control.Get())
        Faults::Guard(edited, [this] { edited->EndEdit(); });
    // Null for anything but an input field, which stops typing from being passed on.
    edited = dynamic_cast<InputField*>(control.Get());

    // A second tap in the frame of one that asked for another scene would act on a scene that is as good as
    // gone.
    if (!control || Scenes::IsLoading())
        return;
    // The press is recorded before OnFingerDown runs, so that code it calls already finds it under
    // way.
    pressed = control;
    pressingFinger = event.finger;
    pressPoint = event.position;
    Faults::Guard(control, [&] { control->OnFingerDown(control->rect.Frame().ToLocal(event.position)); });
}

void UiSystem::EndPress(bool isOver) {
    // Cleared before OnFingerUp runs, so a handler that leads back here cannot end the same press
    // twice.
    if (const Ref<Control> control = std::exchange(pressed, nullptr)) {
        // True just while OnFingerUp runs, which includes the click callbacks of a Button.
        isEndingPress = true;
        Faults::Guard(control, [&] { control->OnFingerUp(isOver); });
        isEndingPress = false;
    }
}

}  // namespace Engine
