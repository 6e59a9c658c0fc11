/*
 * Ties a scene body, or a single collider as scenery, to a Bullet rigid body. The constructor
 * joins the colliders into one shape around their centre of mass, and MakeDynamic adds mass and
 * limits unless the body is kinematic. FollowTransforms takes up changes made in the scene,
 * PrepareStep hands Bullet the motion before a step, and FinishStep writes the result back after
 * it. `revision` holds the transform state last exchanged, so that the actor's own writes are not
 * taken for moves from outside.
 */
#include "engine/physics/Actor.h"

#include <LinearMath/btTransformUtil.h>

#include <utility>

namespace Engine {
namespace {

// A body slower than both limits may be put to sleep by Bullet.
constexpr float RestingSpeed = 0.08f;
constexpr float RestingSpin = 0.3f;  ///< Radians per second.

std::vector<Collider*> CollidersOf(RigidBody& body) {
    std::vector<Collider*> found;
    // Colliders below that answer to another body are left out, as are triggers, so the list may
    // be empty.
    for (const Ref<Collider>& collider : body.object.FindAllBelow<Collider>(SceneObject::Include::ActiveOnly))
        if (collider->IsRunning() && !collider->isTrigger && collider->Body() == &body)
            found.push_back(collider.Get());
    return found;
}

int CountBodiesAbove(const Transform& transform) {
    int count = 0;
    for (const Transform* above = transform.Parent(); above; above = above->Parent())
        count += above->object.Find<RigidBody>() != nullptr;
    return count;
}

// The volume of the surrounding box, which serves only as a weight: a ball of radius 1 counts as
// 8.
float BoundingVolume(const btConvexShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size.x() * size.y() * size.z();
}

/// Bullet takes the share of a velocity that is lost in a second.
float LossPerSecond(float drag) {
    // A drag of 0 loses nothing, and a drag of 1 loses about 0.63 of the velocity in a second.
    return 1 - std::exp(-drag);
}

}  // namespace

Actor::Actor(RigidBody& body) : Actor(body.transform, &body, CollidersOf(body)) {
    body.actor = this;
    // The constructor called above has already built the shape, so the centre is known.
    body.centerOfMass = centerOfMass;
    nesting = CountBodiesAbove(body.transform);
    isHeightFrozen = body.frozen == Freeze::Height;
    if (!body.isKinematic)
        MakeDynamic();
}

Actor::Actor(Collider& scenery) : Actor(scenery.transform, nullptr, {&scenery}) {}

Actor::Actor(Transform& transform, RigidBody* body, const std::vector<Collider*>& colliders)
    : transform(&transform),
      body(body),
      scale(transform.Scale()),
      layer(transform.object.GetLayer()),
      revision(transform.Revision()) {
    // Comes before Pose, which needs the centre of mass found here.
    BuildShape(colliders);
    lastStepPose = Pose();
    rigid.setCenterOfMassTransform(lastStepPose);
    // Bullet keeps this address, so the actor must stay where it is in memory.
    rigid.setUserPointer(this);
}

void Actor::BuildShape(const std::vector<Collider*>& colliders) {
    const btTransform toLocal = ToBullet(transform->Position(), transform->Rotation()).inverse();
    Vec3 moment;
    float volume = 0;
    for (Collider* collider : colliders) {
        const bool isOwn = &collider->transform == transform;
        const btTransform offset =
            isOwn ? ToBullet(collider->center * scale, {}) : toLocal * PoseOf(*collider);
        const Part& part =
            parts.emplace_back(Part{collider, MakeShape(*collider), offset, collider->transform.Scale(),
                                    collider->friction, collider->bounce});
        // Each part pulls the centre by its volume: 8 at x = 0 and 2 at x = 5 put it at x = 1.
        const float partVolume = BoundingVolume(*part.shape);
        moment += FromBullet(offset.getOrigin()) * partVolume;
        volume += partVolume;
        isGround |= collider->isGround;
        isFence |= collider->isFence;
        collider->actor = this;
    }
    centerOfMass = volume > 0 ? moment / volume : Vec3::Zero;
    // Bullet turns a body about its shape's origin, so the parts are shifted to bring the centre
    // of mass there. Pose adds the same offset and FinishStep takes it off.
    for (Part& part : parts)
        part.offset.getOrigin() -= ToBullet(centerOfMass);

    // A single collider on the actor's own transform is its own centre of mass, so it needs no
    // offset and is used bare. Several, or one on a child, need a compound to hold their offsets.
    if (parts.empty()) {
        container = std::make_unique<btEmptyShape>();
    } else if (parts.size() > 1 || &colliders.front()->transform != transform) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (const Part& part : parts)
            whole->addChildShape(part.offset, part.shape.get());
        compound = whole.get();
        container = std::move(whole);
    }
    rigid.setCollisionShape(container ? container.get() : parts.front().shape.get());
}

void Actor::MakeDynamic() {
    // Used as it stands when there are no parts, as an empty shape has no inertia to calculate.
    btVector3 inertia = ToBullet(Vec3::All(body->mass));
    if (!parts.empty())
        rigid.getCollisionShape()->calculateLocalInertia(body->mass, inertia);
    rigid.setMassProps(body->mass, inertia);
    // Works from the mass properties, so it has to follow them.
    rigid.updateInertiaTensor();
    rigid.setDamping(LossPerSecond(body->drag), LossPerSecond(body->angularDrag));
    rigid.setSleepingThresholds(RestingSpeed, RestingSpin);
    rigid.setFlags(body->useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);

    // Such a ball gets its spin from Roll, so Bullet's own turning is switched off below.
    isRolling = isHeightFrozen && IsBall() && centerOfMass == Vec3::Zero;
    if (isHeightFrozen)
        rigid.setLinearFactor({1, 0, 1});
    if (body->frozen == Freeze::Tilt)
        rigid.setAngularFactor({0, 1, 0});
    if (isRolling)
        rigid.setAngularFactor(0);
    // Makes the first PrepareStep pass on the velocity, force and sleep already set on the body.
    body->isMotionChanged = true;
}

// Cuts the links both ways. Pose and FollowTransforms read `transform`, so they must not be called
// afterwards.
void Actor::Retire() {
    for (const Part& part : parts)
        if (part.collider)
            part.collider->actor = nullptr;
    if (body)
        body->actor = nullptr;
    body = nullptr;
    transform = nullptr;
}

btTransform Actor::Pose() const {
    const Quat rotation = transform->Rotation();
    return ToBullet(transform->Position() + rotation * centerOfMass, rotation);
}

bool Actor::HasPartChanged(const Part& part) const {
    const Transform& own = part.collider->transform;
    // FollowTransforms watches the actor's own transform by its revision and scale.
    if (&own == transform)
        return false;
    const btTransform was = SolidOf(part).pose, is = PoseOf(*part.collider);
    // Lies off all three axes, so a turn about any one of them moves it. A probe along an axis
    // would miss a turn about that axis.
    const btVector3 probe(1, 2, 3);
    return Differ(own.Scale(), part.scale) ||
           Differ(FromBullet(was.getOrigin()), FromBullet(is.getOrigin())) ||
           Differ(FromBullet(was.getBasis() * probe), FromBullet(is.getBasis() * probe));
}

Actor::Change Actor::FollowTransforms() {
    Change change = Change::None;
    if (transform->Revision() != revision) {
        // The scale is built into the shape, so a new pose is not enough. `revision` stays as it
        // was.
        if (Differ(transform->Scale(), scale))
            return Change::Reshaped;
        rigid.setCenterOfMassTransform(Pose());
        revision = transform->Revision();
        hasMoved = true;
        change = Change::Moved;
    }
    // Parts on other transforms exist only in a compound.
    if (compound && std::ranges::any_of(parts, [this](const Part& part) { return HasPartChanged(part); }))
        return Change::Reshaped;
    return change;
}

void Actor::PrepareStep() {
    // What has stopped moving still counts as kinematic from the step before, so it goes through
    // DeriveMotion once more, which sets its velocity to zero and lets it sleep.
    if (IsDynamic())
        PassOnMotion();
    else if (hasMoved || rigid.isKinematicObject())
        DeriveMotion();
    hasMoved = false;
    isHeard = std::ranges::any_of(parts, [](const Part& part) { return part.collider->HearsContacts(); });
}

void Actor::PassOnMotion() {
    // Asleep, it would stay at its new place without falling or being pushed.
    if (hasMoved)
        rigid.activate();
    // Without a change from outside, the velocity that Bullet worked out is kept.
    if (!std::exchange(body->isMotionChanged, false))
        return;

    rigid.setLinearVelocity(ToBullet(body->velocity));
    // The factor removes spin about locked axes: Freeze::Tilt leaves only y.
    rigid.setAngularVelocity(ToBullet(body->angularVelocity) * rigid.getAngularFactor());
    // Taking the force empties it, so it acts for one step unless set again.
    rigid.applyCentralForce(ToBullet(std::exchange(body->force, {})));
    if (body->isAsleep)
        rigid.setActivationState(ISLAND_SLEEPING);
    else
        rigid.activate();
}

// Bullet counts it as kinematic and awake only while it moves, so that what rests against it can sleep.
void Actor::DeriveMotion() {
    // What is moved by its transform has no velocity of its own. The change of pose over one step
    // supplies it, so that Bullet can carry the motion over to what it touches.
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(lastStepPose, rigid.getWorldTransform(), Time::FixedDelta, velocity,
                                       spin);
    lastStepPose = rigid.getWorldTransform();
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    rigid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                            (hasMoved ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    rigid.setActivationState(hasMoved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void Actor::FinishStep() {
    if (!IsDynamic())
        return;
    const bool wasAsleep = std::exchange(body->isAsleep, !rigid.isActive());
    const bool wasDraggedAlong = nesting > 0 && transform->Revision() != revision;
    // The step in which a body falls asleep still writes its last pose; after that there is
    // nothing new to write. A nested body that was dragged along by its parent is put back where
    // Bullet has it.
    if (wasAsleep && body->isAsleep && !wasDraggedAlong)
        return;

    body->velocity = FromBullet(rigid.getLinearVelocity());
    if (isRolling) {
        Roll();
    } else {
        const Quat rotation = FromBullet(rigid.getOrientation());
        body->angularVelocity = FromBullet(rigid.getAngularVelocity());
        // Reverses Pose, from the centre of mass back to the transform's position.
        transform->SetPose(FromBullet(rigid.getCenterOfMassPosition()) - rotation * centerOfMass, rotation);
    }
    // Without this, FollowTransforms would see the write above as a move and wake the body.
    revision = transform->Revision();
}

void Actor::Roll() {
    // Rolling without slipping: a velocity of {2, 0, 0} and a radius of 0.5 give a spin of {0, 0,
    // -4} radians per second.
    body->angularVelocity = Cross(Vec3::Up, body->velocity) / RadiusOf(*parts.front().shape);
    // Good to a few percent at full speed, and no trigonometry for a thousand balls.
    const Vec3 halfTurn = body->angularVelocity * (Time::FixedDelta / 2);
    // For a small turn the sine of half the angle is nearly the half angle and the cosine nearly
    // 1. Normalized below removes the excess length, which would otherwise build up step by step.
    const Quat rotation = Quat{halfTurn.x, halfTurn.y, halfTurn.z, 1} * transform->Rotation();
    transform->SetPose(FromBullet(rigid.getCenterOfMassPosition()), rotation.Normalized());
}

}  // namespace Engine
