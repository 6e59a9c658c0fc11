/*
 * Moves particles on the processor and queues each one as a copy of a mesh or as a square that
 * faces the camera. Play only raises flags; the next Update ages and moves what is in the air,
 * drops what has expired, and then throws the burst and the flow that are due. NewParticle draws a
 * particle's values from the style and puts it in world space, after which the object's movement
 * no longer affects it. Submit changes nothing: it works out size and colour from the age.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/Cached.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Texture.h"

#include <utility>

namespace Engine {
namespace {

std::shared_ptr<Material> Puffs() {
    return Cached(
        [] { return Material::Make({.texture = SoftDisc(), .isLit = false, .blend = Blend::Transparent}); });
}

std::array<Vertex, 4> FacingSquare(const View& view, Vec3 center, float side, float degrees, Pixel color) {
    // Half the side is already in both factors, so right and up reach from the centre to the
    // edges. A side of 2 at 0 degrees gives the eye's own axes.
    const float cosine = std::cos(Radians(degrees)) * side / 2, sine = std::sin(Radians(degrees)) * side / 2;
    const Vec3 right = view.eye.x * cosine + view.eye.y * sine, up = view.eye.y * cosine - view.eye.x * sine;
    const Vec3 normal = -view.eye.z;
    return {{{center - right - up, normal, {0, 0}, color},
             {center - right + up, normal, {0, 1}, color},
             {center + right + up, normal, {1, 1}, color},
             {center + right - up, normal, {1, 0}, color}}};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : style(std::move(style)), random(object.Id()) {}

// A style without a rate does not count as flowing, so IsDone can become true once its burst has
// died away.
void ParticleEmitter::Play() {
    isBurstDue = style.burst > 0;
    isFlowing = style.rate > 0;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i)
        particles.push_back(NewParticle());
}

void ParticleEmitter::Submit(DrawQueue& queue) const {
    if (particles.empty())
        return;
    const Material& material = style.material ? *style.material
                               : style.mesh   ? *Material::Plastic()
                                              : *Puffs();
    for (const Particle& particle : particles) {
        // Runs from 0 at birth up to the end of life at 1, which Update does not let a particle
        // reach.
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * style.sizeOverLife.Evaluate(life);
        const Color color = particle.color * style.colorOverLife.Evaluate(life);
        // A mesh turns about the particle's own axis in space; a square turns only within the
        // plane that faces the camera.
        if (style.mesh) {
            const Quat rotation = Quat::AngleAxis(particle.angle, particle.spinAxis);
            queue.AddMesh(*style.mesh, material, Affine::From(particle.position, rotation, Vec3::All(size)),
                          color);
        } else if (queue.view.Sees(particle.position, size)) {
            queue.AddQuad(material, FacingSquare(queue.view, particle.position, size, particle.angle,
                                                 Pixel::From(color)));
        }
    }
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (playsOnEnable)
        Play();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    particles.clear();
    isFlowing = isBurstDue = false;
}

void ParticleEmitter::Update() {
    const float seconds = Time::Delta();
    // An exponential slows particles equally at any frame rate: two steps of 0.01 seconds multiply
    // to the same factor as one of 0.02.
    const float keptSpeed = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Goes before the births, so that new particles are first drawn at age 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Lowers the flag as it reads it, so each call of Play gives one burst at most.
    if (std::exchange(isBurstDue, false))
        Emit(style.burst);
    if (isFlowing) {
        // The fraction is carried over. At a rate of 30 and 60 updates a second, each adds 0.5,
        // and every second update throws one particle.
        owed += style.rate * seconds;
        const int due = static_cast<int>(owed);
        owed -= static_cast<float>(due);
        Emit(due);
    }
    // Comes after the births, so a burst thrown in this update keeps the object on. The search
    // below the object runs only once this emitter is done.
    if (switchesOffWhenDone && IsDone() && AreAllDone())
        object.SetActive(false);
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() {
    const auto draw = [this](ParticleStyle::Between range) { return random.Range(range.min, range.max); };
    // Even in the cosine is even over the sphere.
    const float along = draw({std::cos(Radians(style.spread.max)), std::cos(Radians(style.spread.min))});
    // Rounding can take the difference just below 0, where the root would not be a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along)), around = draw({0, 2 * Pi});
    const Vec3 way = Quat::LookRotation(style.direction) *
                     Vec3{across * std::cos(around), across * std::sin(around), along};
    const Vec3 inBox = style.box * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    // Drawn ahead of the rest, since the starting angle depends on it: no spin means an angle of
    // 0.
    const float spin = draw(style.spin);
    // The velocity takes only the object's rotation, so its scale does not change the speed.
    return {.position = transform.ToWorld(inBox + way * style.radius),
            .velocity = transform.Rotation() * way * draw(style.speed),
            .spinAxis = random.OnUnitSphere(),
            .color = style.colors.at(random.Below(static_cast<int>(style.colors.size()))),
            .size = draw(style.size),
            .angle = spin == 0 ? 0 : draw({0, 360}),
            .spin = spin,
            .lifetime = draw(style.lifetime)};
}

// Emitters on objects that are switched off are not asked, so they cannot hold this one up.
bool ParticleEmitter::AreAllDone() const {
    return std::ranges::all_of(object.FindAllBelow<ParticleEmitter>(SceneObject::Include::ActiveOnly),
                               [](const Ref<ParticleEmitter>& emitter) { return emitter->IsDone(); });
}

}  // namespace Engine
