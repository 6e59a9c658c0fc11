/*
 * Builds confetti and sparkles out of images whose motion is computed afresh from the seconds that
 * Motion passes in, with no state kept between frames. The random draws happen once, while
 * building, and from fixed seeds, so each effect looks the same every time. AddPaper gives a piece
 * its colour, turning and flutter, and leaves its path to the Flight from ConfettiRain or
 * ConfettiBurst.
 */
#include "scenes/kit/Festive.h"

#include "scenes/kit/Motion.h"

namespace Cascade::Kit {
namespace {

constexpr int PaperCount = 44;

/// Puts a piece of paper where it is after that many seconds.
using Flight = std::function<void(UiImage& paper, float seconds)>;

void AddPaper(Parent parent, RandomGenerator& chance, Flight flight) {
    constexpr Palette::Tone Tones[] = {Palette::Yellow, Palette::Red, Palette::Green, Palette::Blue,
                                       Palette::Orange};
    const Color color = Tones[chance.Below(std::size(Tones))].face;
    const float width = chance.Range(20, 30), turning = chance.Range(-220, 220), flutter = chance.Range(4, 9);

    UiImage& paper = Plate(parent, color, Centered({}, {width, 1.6f * width}), 5);
    paper.object.Add<Motion>([=, &paper](Transform& transform, float seconds) {
        flight(paper, seconds);
        // The added second keeps the pieces from all starting upright: at 0 seconds, a turning of
        // 90 already stands at 90 degrees.
        transform.SetLocalRotation(Quat::AngleAxis(turning * (seconds + 1), Vec3::Forward));
        // The height swings between 0.2 and 1 of its full size, which looks like paper tumbling.
        transform.SetLocalScale({1, 0.6f + 0.4f * std::sin(flutter * (seconds + 1)), 1});
    });
}

}  // namespace

void ConfettiRain(Parent parent) {
    constexpr float Overshoot = 0.03f;  // Of the parent's height, so that no piece is seen to appear.
    RandomGenerator chance(1);
    SceneObject& rain = Group(parent, "Confetti");
    for (int i = 0; i < PaperCount; ++i) {
        // Each piece gets one of 44 equal strips and a random place within it, so the rain has no
        // wide gaps.
        const float across = (i + chance.Value()) / PaperCount, phase = chance.Value();
        const float heightsPerSecond = chance.Range(0.1f, 0.18f);
        AddPaper(rain, chance, [=](UiImage& paper, float seconds) {
            // Wraps round from the bottom to the top; at 0.1 heights a second, a fall takes 10
            // seconds.
            const float fallen = Repeat(phase + heightsPerSecond * seconds, 1);
            Layout& layout = paper.rect.layout;
            layout.anchorMin = layout.anchorMax = {across, Lerp(1 + Overshoot, -Overshoot, fallen)};
            layout.position.x = 36 * std::sin(1.7f * seconds + 2 * Pi * phase);
        });
    }
}

void ConfettiBurst(Parent parent) {
    constexpr float Drag = 3.2f, FallSpeed = 260, FadeStart = 1.3f, FadeEnd = 2;
    RandomGenerator chance(2);
    SceneObject& burst = Group(parent, "Confetti");
    for (int i = 0; i < PaperCount; ++i) {
        const float angle = Radians(chance.Range(-25, 205));
        const Vec2 reach = Vec2{std::cos(angle), 1.3f * std::sin(angle)} * chance.Range(220, 620);
        AddPaper(burst, chance, [=](UiImage& paper, float seconds) {
            // The throw slows down toward its reach, with 96% of it covered after 1 second, while
            // the fall goes on at 260 units a second.
            paper.rect.layout.position =
                reach * (1 - std::exp(-Drag * seconds)) - Vec2{0, FallSpeed * seconds};
            paper.color.a = 1 - InverseLerp(FadeStart, FadeEnd, seconds);
        });
    }
}

void Twinkles(Parent parent, float radius) {
    constexpr int Count = 7;
    RandomGenerator chance(3);
    for (int i = 0; i < Count; ++i) {
        // Each glint keeps to the first half of its seventh of the ring, so neighbours cannot
        // coincide.
        const float angle = 2 * Pi * (i + chance.Range(0, 0.5f)) / Count, size = chance.Range(60, 110);
        const Vec2 place =
            Vec2{std::cos(angle), 0.75f * std::sin(angle)} * radius * chance.Range(0.85f, 1.15f);
        Icon(parent, "sparkle", Centered(place, {size, size}))
            .object.Add<Motion>([phase = chance.Range(0, 2 * Pi)](Transform& transform, float seconds) {
                transform.SetLocalScale(Vec3::All(0.55f + 0.45f * std::sin(4 * seconds + phase)));
            });
    }
}

}  // namespace Cascade::Kit
