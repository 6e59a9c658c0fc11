#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

class Mesh;

/// What an emitter throws out, and how. Times are scaled seconds.
struct ParticleStyle {
    /// Each particle draws its own value.
    struct Between {
        float min = 0, max = 0;
    };

    std::shared_ptr<Material> material;  ///< Soft round puffs when absent.
    std::shared_ptr<Mesh> mesh;  ///< Tumbles. When absent, a particle is a square that faces the camera.
    int burst = 0;               ///< How many at the start.
    float rate = 0;              ///< How many a second, for as long as it plays.
    Vec3 box;                    ///< They are born anywhere in a box of this size about the object,
    float radius = 0;            ///< and this far out along their way.
    Vec3 direction = Vec3::Up;   ///< In the object's space.
    Between spread{0, 180};      ///< Degrees away from the direction; {90, 90} makes a ring.
    Between speed{2, 4};
    Between lifetime{0.5f, 0.8f};
    Between size{0.3f, 0.5f};                 ///< The square's side, or the mesh's scale.
    Between spin;                             ///< Degrees a second. Without any, particles stay upright.
    Vec3 gravity;                             ///< In world space.
    float drag = 0;                           ///< The share of its speed that a particle loses, per second.
    std::vector<Color> colors{Color::White};  ///< Each particle takes one.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife = Gradient::Constant(Color::White);
};

/// Throws out particles, starting afresh whenever it is switched on. Once out, they do not follow it.
class ParticleEmitter : public Drawable {
public:
    explicit ParticleEmitter(ParticleStyle style = {});

    ParticleStyle style;
    bool playsOnEnable = true;
    /// Switches the object off once nothing is left to see of this emitter or of those below it.
    bool switchesOffWhenDone = false;

    /// Throws the burst, and starts the steady flow.
    void Play();
    /// Ends the flow; what is in the air lives out its life.
    void Stop() { isFlowing = false; }
    void Emit(int count);

    int Count() const { return static_cast<int>(particles.size()); }
    bool IsDone() const { return particles.empty() && !isFlowing && !isBurstDue; }

    void Submit(DrawQueue& queue) const override;

private:
    struct Particle {
        Vec3 position, velocity, spinAxis;
        Color color;
        float size, angle, spin, lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Particle NewParticle();
    bool AreAllDone() const;

    std::vector<Particle> particles;
    RandomGenerator random;
    float owed = 0;  ///< The part of a particle that the flow has not thrown yet.
    bool isFlowing = false;
    /// A burst waits for the next update, by when a pooled effect has been put in place.
    bool isBurstDue = false;
};

}  // namespace Engine
