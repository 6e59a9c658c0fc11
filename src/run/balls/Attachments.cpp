/*
 * Keeps copies placed by their targets, in a packed array with a map from target id to array
 * index. `Add` and `Remove` hold the two in step, and `Follow` passes over pairs whose target has
 * gone.
 */
#include "run/balls/Attachments.h"

#include "engine/physics/RigidBody.h"
#include "run/balls/Ball.h"

namespace GameAssets::Scripts::InGame {

void Attachments::Add(Transform& target, Transform& copy) {
    Remove(target);
    indexByTarget[target.object.Id()] = pairs.size();
    pairs.push_back({target.object.Id(), target, target.object.Find<RigidBody>(), copy});
    Place(pairs.back());
}

void Attachments::Remove(const Transform& target) {
    const auto entry = indexByTarget.extract(target.object.Id());
    if (!entry)
        return;
    // The last pair fills the gap and has its index corrected. Of three pairs, removing 0 moves 2
    // into its place; removing 2 leaves a size of 2, so nothing is indexed again.
    const std::size_t index = entry.mapped();
    pairs[index].copy->object.SetActive(false);
    pairs[index] = pairs.back();
    pairs.pop_back();
    if (index < pairs.size())
        indexByTarget[pairs[index].targetId] = index;
}

void Attachments::Follow() {
    for (Pair& pair : pairs)
        if (pair.target)
            Place(pair);
}

void Attachments::Place(Pair& pair) const {
    // The yaw of a rolling ball flips at every half turn, so its heading is where it is going.
    const Vec3 way = pair.body ? pair.body->Velocity() : pair.target->Forward();
    // A slower ball keeps its last heading. Moving along +x gives a yaw of 90 degrees, along +z a
    // yaw of 0.
    if (!pair.body || way.WithY(0).LengthSquared() > Ball::MinSteeringSpeed * Ball::MinSteeringSpeed)
        pair.heading = Quat::Yaw(Degrees(std::atan2(way.x, way.z)));
    pair.copy->SetPose(pair.target->Position() + offset, pair.heading * tilt);
}

}  // namespace GameAssets::Scripts::InGame
