/*
 * Builds the game's widgets in layers. Group makes a child with a UiRect; Plate, Picture and
 * TapArea put an image or a button on it; and larger parts, such as Slab, Popup and the buttons,
 * are stacked from those. What is added first lies behind what is added later, so the order of
 * calls within a function decides the look. Functions return the part that callers go on to fill
 * or change, which is not always the outermost one. Movement is left to Motion, which calls a pose
 * with the seconds passed.
 */
#include "scenes/kit/Kit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/SafeAreaFitter.h"
#include "scenes/kit/Motion.h"

namespace Cascade::Kit {
namespace {

constexpr float EdgeDepth = 12;  ///< Of a slab's lower edge.
constexpr float PressDepth = 9;  ///< How far a button's face sinks.
constexpr float TextMargin = 28;
constexpr VerticalGradient Lit{Color::White, Color::White.Shaded(0.93f)};

/// The height that a layout has of its own; for one that follows its parent's, a button's.
float HeightOf(const Layout& layout) {
    return layout.anchorMin.y == layout.anchorMax.y ? layout.size.y : ButtonSize.y;
}

Label& PlainLabel(Parent parent, std::string text, TextFormat format, Layout layout) {
    Label& label = Group(parent, "Text", layout).Add<Label>();
    label.text = std::move(text);
    label.format = format;
    return label;
}

/// The strip of light along the top of something chunky.
void Shine(Parent slab, float cornerRadius) {
    constexpr float Margin = 7;
    Layout upperHalf = Inset({Margin, Margin, Margin, 0});
    upperHalf.anchorMin.y = 0.45f;
    // The radius shrinks by the margin so that the corners run parallel: 32 on the slab gives 25
    // here.
    UiImage& shine = Plate(slab, Color::White.WithAlpha(0.3f), upperHalf, cornerRadius - Margin);
    shine.gradient.bottom = Color::White.WithAlpha(0.1f);
}

Label& Caption(Parent parent, const Button& button, std::string text, float leftMargin) {
    // Measured from the button, since the face follows its parent and HeightOf would give it a
    // standard button's height. A button 100 high gets text of size 42.
    const float size = 0.42f * HeightOf(button.rect.layout);
    return Text(parent, std::move(text), size, Inset({leftMargin, TextMargin, 10, 10}));
}

/// Clockwise.
void Spin(Parent target, float degreesPerSecond) {
    // Worked out from the total seconds, so the speed does not depend on the frame rate; 18
    // degrees a second makes a full turn in 20 seconds.
    target.object.Add<Motion>([degreesPerSecond](Transform& spun, float seconds) {
        spun.SetLocalRotation(Quat::AngleAxis(-degreesPerSecond * seconds, Vec3::Forward));
    });
}

}  // namespace

SceneObject& Sheet(std::string name, Tier tier) {
    SceneObject& sheet = SceneObject::Create(std::move(name));
    sheet.Add<Canvas>(static_cast<int>(tier));
    return sheet;
}

SceneObject& Group(Parent parent, std::string name, Layout layout) {
    return parent.object.AddChild(std::move(name)).Add<UiRect>(layout).object;
}

SceneObject& UsableArea(Parent parent) {
    // The fitter gets its rectTransform only after Add has returned; the barrier stands until the
    // function ends and so covers both steps.
    const WakeBarrier barrier;
    SceneObject& safeArea = Group(parent, "SafeArea");
    safeArea.Add<SafeAreaFitter>().rectTransform = UiRect::Of(safeArea);
    return Group(safeArea, "UsableArea", Inset({.bottom = BannerHeight}));
}

UiImage& Backdrop(Parent parent, Color color) {
    UiImage& backdrop = Plate(parent, color, {}, 0);
    // Without this, taps beside a popup's card would go through to what lies below.
    backdrop.takesTouches = true;
    return backdrop;
}

UiImage& Backdrop(Parent parent, VerticalGradient mood) {
    UiImage& backdrop = Backdrop(parent, Color::White);
    backdrop.gradient = mood;
    return backdrop;
}

UiImage& Plate(Parent parent, Color color, Layout layout, float cornerRadius) {
    UiImage& plate = Group(parent, "Plate", layout).Add<UiImage>();
    plate.color = color;
    plate.cornerRadius = cornerRadius;
    return plate;
}

UiImage& Slab(Parent parent, Palette::Tone tone, Layout layout, float cornerRadius) {
    UiImage& slab = Plate(parent, tone.face, layout, cornerRadius);
    slab.gradient = Lit;
    // BlankButton fetches this shadow and moves it at each press, so a slab must keep it.
    slab.object.Add<Shadow>(tone.edge, Vec2{0, -EdgeDepth});
    Shine(slab, cornerRadius);
    return slab;
}

UiImage& Card(Parent parent, Layout layout) {
    UiImage& card = Plate(parent, Palette::Paper, layout, 64);
    card.object.Add<Shadow>(Palette::PaperEdge, Vec2{0, -20});
    card.takesTouches = true;
    return card;
}

// Pass the screen itself: its showing starts the hold, and the backdrop fills it. Only the card
// pops in; the backdrop is there at once.
UiImage& Popup(Parent parent, float height) {
    HoldWhenShownUnasked(parent.object);
    Backdrop(parent);
    UiImage& card = Card(UsableArea(parent), Centered({}, {900, height}));
    PopIn(card);
    return card;
}

UiImage& Stage(Parent parent, Palette::Tone tone, Layout layout, float focus) {
    UiImage& stage = Plate(parent, Color::White, layout, 44);
    stage.gradient = {tone.face, Lerp(tone.face, Color::White, 0.4f)};
    stage.rect.clipsChildren = true;
    Icon(stage, "glow", Centered({0, focus}, {620, 620})).color.a = 0.7f;
    Rays(stage, Centered({0, focus}, {960, 960}));
    return stage;
}

UiImage& Rays(Parent parent, Layout layout, Color color) {
    UiImage& rays = Icon(parent, "rays", layout);
    rays.color = color;
    Spin(rays, 18);
    return rays;
}

Label& Text(Parent parent, std::string text, float size, Layout layout, TextAlign align) {
    Label& label = PlainLabel(parent, std::move(text), {size, align}, layout);
    // The outline has a fixed part so that small text keeps a rim: size 20 gives 3.3, size 100
    // gives 8.5.
    label.object.Add<Outline>(Palette::Ink, 2 + 0.065f * size);
    label.object.Add<Shadow>(Palette::Ink, Vec2{0, -0.055f * size});
    return label;
}

Label& Prose(Parent parent, std::string text, float size, Layout layout, TextAlign align) {
    Label& label = PlainLabel(parent, std::move(text), {.size = size, .align = align, .wraps = true}, layout);
    label.color = Palette::Ink;
    return label;
}

Label& Title(Parent parent, std::string text, Palette::Tone tone, Layout layout) {
    const float height = HeightOf(layout);
    SceneObject& ribbon = Group(parent, "Title", layout);
    // For a height of 100 the darker band sticks out 30 at each side, starts 30 below the top and
    // hangs 18 below the bottom. It is added before the slab so as to lie behind it.
    const float tail = 0.3f * height;
    Plate(ribbon, tone.edge.Shaded(0.85f), Inset({-tail, -tail, tail, -0.6f * tail}), 24);
    return Text(Slab(ribbon, tone, {}, 32), std::move(text), 0.52f * height, Inset({TextMargin, TextMargin}));
}

Label& Plaque(Parent parent, Color color, Layout layout) {
    Label& label = Text(Plate(parent, color, layout, 44), "", 58, Inset({TextMargin, TextMargin, 10, 10}));
    label.color = Palette::Gold;
    return label;
}

UiImage& Icon(Parent parent, const std::string& sprite, Layout layout) {
    return Picture(parent, Sprite(sprite), layout);
}

UiImage& Picture(Parent parent, std::shared_ptr<Texture> texture, Layout layout) {
    UiImage& picture = Group(parent, "Picture", layout).Add<UiImage>();
    picture.sprite = std::move(texture);
    picture.keepsAspect = true;
    return picture;
}

UiImage& Spinner(Parent parent, Layout layout) {
    UiImage& spinner = Icon(parent, "loading", layout);
    Spin(spinner, 300);
    return spinner;
}

UiImage& ProgressBar(Parent parent, Palette::Tone tone, Layout layout) {
    UiImage& track = Plate(parent, Palette::Ink, layout);
    Plate(track, Palette::Night, Inset(6));
    // The fill starts out covering the whole groove. It is what the function returns, so that the
    // caller can set how much of it shows.
    UiImage& bar = Plate(track, Color::White, Inset(6));
    bar.gradient = {Lerp(tone.face, Color::White, 0.3f), Lerp(tone.face, tone.edge, 0.35f)};
    return bar;
}

void ButtonParts::SetTone(Palette::Tone tone) const {
    face.color = tone.face;
    edge.color = tone.edge;
}

void ButtonParts::SetToneOn(CallbackList<>& moment, Palette::Tone tone) const {
    // Copies the parts, which refer to the widgets, so this also works on a ButtonParts that is
    // gone by the time the signal comes.
    moment.Add(face, [parts = *this, tone] { parts.SetTone(tone); });
}

Layout ButtonParts::IconSlot() const {
    // On a button 100 high the icon is 62 wide and its centre 73 from the left, which leaves 42
    // free before it.
    const float side = 0.62f * HeightOf(button.rect.layout);
    return At(Anchor::Left, {1.5f * TextMargin + side / 2, 0}, {side, side});
}

Label& ButtonParts::CaptionBesideIcon(Parent parent, std::string text) const {
    return Caption(parent, button, std::move(text), TextMargin + IconSlot().size.x);
}

ButtonParts BlankButton(Parent parent, std::string name, Palette::Tone tone, Layout layout) {
    Button& button = TapArea(parent, std::move(name), layout);
    // The face stops short of the button's bottom by EdgeDepth, so the edge below it lies within
    // the area that takes taps. Corners are 28% of the height but at most 44, which is reached at
    // a height of about 157.
    UiImage& face =
        Slab(button, tone, Inset({.bottom = EdgeDepth}), std::min(0.28f * HeightOf(layout), 44.0f));
    Shadow& edge = face.object.Get<Shadow>();
    button.onPressedChanged.Add(face, [&face, &edge](bool isPressed) {
        const float depth = isPressed ? PressDepth : 0;
        // The inset face rests 6 above the middle. Pressed, it sinks by 9 to -3 while the edge's
        // offset goes from -12 to -3, so the edge itself stays put and only the face moves.
        face.rect.layout.position.y = EdgeDepth / 2 - depth;
        face.gradient.top = isPressed ? Lit.bottom : Lit.top;
        edge.offset.y = depth - EdgeDepth;
    });
    return {button, face, edge};
}

TextButtonParts TextButton(Parent parent, std::string name, std::string text, Palette::Tone tone,
                           Layout layout) {
    const ButtonParts parts = BlankButton(parent, std::move(name), tone, layout);
    return {parts, Caption(parts.face, parts.button, std::move(text), TextMargin)};
}

IconButtonParts IconButton(Parent parent, std::string name, const std::string& sprite, Palette::Tone tone,
                           Layout layout) {
    const ButtonParts parts = BlankButton(parent, std::move(name), tone, layout);
    return {parts, Icon(parts.face, sprite, Inset(0.1f * HeightOf(layout)))};
}

VideoButtonParts VideoButton(Parent parent, std::string name, std::string text, Layout layout) {
    const ButtonParts parts = BlankButton(parent, std::move(name), Palette::Orange, layout);
    SceneObject& adIcon = Icon(parts.face, "video", parts.IconSlot()).object;
    // Lies in the same slot as the video icon, so only one of the two should be on at a time; the
    // video icon shows first.
    SceneObject& loadingIcon = Spinner(parts.face, parts.IconSlot()).object;
    loadingIcon.SetActive(false);
    return {{parts, parts.CaptionBesideIcon(parts.face, std::move(text))}, adIcon, loadingIcon};
}

Button& CloseButton(Parent parent, std::string name, Layout layout) {
    return IconButton(parent, std::move(name), "close", Palette::Red, layout).button;
}

Button& QuietButton(Parent parent, std::string name, std::string text, Layout layout) {
    Button& button = TapArea(parent, std::move(name), layout);
    // With no face to sink, the caption's colour is what shows the press.
    Label& label = Text(button, std::move(text), 50);
    button.onPressedChanged.Add(
        label, [&label](bool isPressed) { label.color = isPressed ? Palette::Gold : Color::White; });
    return button;
}

Button& TapArea(Parent parent, std::string name, Layout layout) {
    return Group(parent, std::move(name), layout).Add<Button>();
}

void PopIn(Parent target) {
    constexpr float PopSeconds = 0.28f, StartScale = 0.6f;
    const auto pose = [](Transform& popped, float seconds) {
        // OutBack runs a little past 1 before it settles, so the target grows from 0.6 to slightly
        // over full size and back to 1.
        const float grown = Evaluate(Ease::OutBack, seconds / PopSeconds);
        popped.SetLocalScale(Vec3::All(StartScale + (1 - StartScale) * grown));
    };
    target.object.Add<Motion>(pose, PopSeconds);
}

void Pulse(Parent target) {
    constexpr float Period = 1.1f, Swell = 0.035f;
    target.object.Add<Motion>([](Transform& pulsing, float seconds) {
        // Swings between 0.965 and 1.035 of full size. It sets the whole scale, as PopIn does, so
        // the two need different objects.
        pulsing.SetLocalScale(Vec3::All(1 + Swell * std::sin(2 * Pi * seconds / Period)));
    });
}

}  // namespace Cascade::Kit
