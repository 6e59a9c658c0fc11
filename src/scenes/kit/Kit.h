// The styled widgets from which every screen is laid out. Each function adds one object under `parent`, above
// its earlier children, and returns what a screen may want to link:
//
//     SceneObject& content = Kit::Group(Kit::Sheet("Greeting", Kit::Tier::Popups), "Content");
//     UiImage& card = Kit::Popup(content, 900);
//     Kit::Title(card, "你好", Palette::Blue);
//     Kit::HideOn(Kit::CloseButton(card, "greeting.close").onClick, content);
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "scenes/kit/Bindings.h"
#include "scenes/kit/Palette.h"

namespace Cascade::Kit {

/// The canvases, from the bottom up.
enum class Tier {
    FloatingTexts,
    Hud,
    PromptBackdrop,  ///< Dims the HUD but not the upgrade buttons.
    Upgrades,
    Prompts,
    Shop,
    Endings,
    Wallet,  ///< The balance and the coins that fly to it stay bright over the shop and the endings.
    Popups,
    Banner,
    Operator,
    Curtain,
    Loading,
    Dialogs,
    Ads
};

inline constexpr float BannerHeight = 150;  ///< Of the strip at the foot of the safe area.
inline constexpr float HudHeight = 170;     ///< Of the row at its head, with the balance at the right.
inline constexpr Vec2 ButtonSize{560, 160};
inline constexpr Vec2 IconButtonSize{124, 124};

/// A scene object, or the object of a component.
struct Parent {
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.object) {}

    SceneObject& object;
};

// Structure

/// A new root with a canvas.
SceneObject& Sheet(std::string name, Tier tier);
/// Draws nothing: for showing, moving or scaling several things as one. `UiRect::Of` gives its rectangle.
SceneObject& Group(Parent parent, std::string name, Layout layout = {});
/// Of a parent that covers the screen, the safe area above the banner: at least 1080 x 1770. All that can be
/// read or pressed belongs in one.
SceneObject& UsableArea(Parent parent);

// Surfaces

/// Covers its parent and takes every touch.
UiImage& Backdrop(Parent parent, Color color = Palette::Scrim);
UiImage& Backdrop(Parent parent, VerticalGradient mood);
/// A flat rounded shape.
UiImage& Plate(Parent parent, Color color, Layout layout, float cornerRadius = UiImage::FullyRound);
/// A chunky rounded shape with a darker lower edge, which is its `Shadow`.
UiImage& Slab(Parent parent, Palette::Tone tone, Layout layout, float cornerRadius = 36);
/// The paper that a popup is written on. It takes touches.
UiImage& Card(Parent parent, Layout layout);
/// Dims its parent, which covers the screen, and springs a card up in the middle. Returns the card. Should
/// the parent come up by itself, its buttons wait a moment before they take taps.
UiImage& Popup(Parent parent, float height);
/// A lit window on a card, in which to show something off. Its light is `focus` above its middle.
UiImage& Stage(Parent parent, Palette::Tone tone, Layout layout, float focus);
/// Soft beams that turn slowly behind a prize.
UiImage& Rays(Parent parent, Layout layout, Color color = Color::White.WithAlpha(0.35f));

// Text

/// Bold and white with a dark outline: for everywhere but paper.
Label& Text(Parent parent, std::string text, float size, Layout layout = {},
            TextAlign align = TextAlign::Center);
/// Dark, without an outline, and wrapped: for paper.
Label& Prose(Parent parent, std::string text, float size, Layout layout = {},
             TextAlign align = TextAlign::Center);
/// A heading on a ribbon; by default it sits astride the top edge of a card.
Label& Title(Parent parent, std::string text, Palette::Tone tone,
             Layout layout = At(Anchor::Top, {0, 0}, {560, 150}));
/// Gold on a plate of its own, with room for two lines: what an item does.
Label& Plaque(Parent parent, Color color, Layout layout);

// Pictures

/// The sprite of that name, fitted inside the rectangle.
UiImage& Icon(Parent parent, const std::string& sprite, Layout layout);
/// Any texture, a camera's target too; it may be left absent and set later.
UiImage& Picture(Parent parent, std::shared_ptr<Texture> texture, Layout layout);
/// The turning sign of waiting.
UiImage& Spinner(Parent parent, Layout layout);
/// Returns the part to `SetFill`; its parent is the track.
UiImage& ProgressBar(Parent parent, Palette::Tone tone, Layout layout);

// Buttons. `name` is the object's, by which scripts press it.

struct ButtonParts {
    Button& button;  ///< Show, hide and scale this one's object.
    UiImage& face;   ///< Sinks when pressed: the parent for whatever the button shows.
    Shadow& edge;

    void SetTone(Palette::Tone tone) const;
    void SetToneOn(CallbackList<>& moment, Palette::Tone tone) const;
    /// For a button with an icon and words: where the icon goes, and the words beside it.
    Layout IconSlot() const;
    Label& CaptionBesideIcon(Parent parent, std::string text) const;
};

struct TextButtonParts : ButtonParts {
    Label& label;
};

struct IconButtonParts : ButtonParts {
    UiImage& icon;
};

struct VideoButtonParts : TextButtonParts {
    SceneObject& adIcon;       ///< A video is ready. On at first.
    SceneObject& loadingIcon;  ///< None is. Off at first.
};

ButtonParts BlankButton(Parent parent, std::string name, Palette::Tone tone, Layout layout);
TextButtonParts TextButton(Parent parent, std::string name, std::string text, Palette::Tone tone,
                           Layout layout);
IconButtonParts IconButton(Parent parent, std::string name, const std::string& sprite, Palette::Tone tone,
                           Layout layout);
/// Offers a rewarded video: its icon at the left, then the text.
VideoButtonParts VideoButton(Parent parent, std::string name, std::string text, Layout layout);
/// The red cross; by default it sits on the top right corner of a card.
Button& CloseButton(Parent parent, std::string name,
                    Layout layout = At(Anchor::TopRight, {-30, -30}, IconButtonSize));
/// Only words, for turning an offer down.
Button& QuietButton(Parent parent, std::string name, std::string text, Layout layout);
/// Invisible.
Button& TapArea(Parent parent, std::string name, Layout layout = {});

// Motion, on real time. It takes over the object's scale or rotation.

/// Springs up from small whenever the object is switched on.
void PopIn(Parent target);
/// Swells and shrinks gently, to draw the eye.
void Pulse(Parent target);

}  // namespace Cascade::Kit
