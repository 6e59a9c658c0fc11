/*
 * Holds the scenes and their objects and takes components through their lives. New objects go into
 * the receiving scene, and Reconcile compares a component's flags with its state and calls
 * whichever steps are due. Components that begin to run are queued for RunStarts, which passes
 * them on to RunUpdates. Doom only marks and queues; CarryOutDestruction does the work later.
 * Callbacks can re-enter nearly everything here, so state is changed before a callback runs, and
 * queues hold Refs that may have gone empty.
 */
#include "engine/scene/SceneGraph.h"

#include <utility>

namespace Engine {
namespace {

// Places in `scenes`. Additive scenes follow the main one.
constexpr std::size_t Survivors = 0, MainScene = 1;
constexpr auto Everything = SceneObject::Include::Inactive;

// Lifecycle callbacks all go through here, so that each runs under the guard with its component
// named.
void Call(Component& component, void (Component::*step)()) {
    Faults::Guard(component, [&] { (component.*step)(); });
}

}  // namespace

// An empty main scene stands in from the start, so index 1 exists and there is somewhere to create
// objects before the first load.
SceneGraph::SceneGraph() {
    scenes.push_back(std::make_unique<Scene>("(survivors)"));
    receivingScene = scenes.emplace_back(std::make_unique<Scene>("(empty)")).get();
}

// Unloading cuts the list down to the survivors, so the scene added next lands at the main scene's
// index.
void SceneGraph::ReplaceScenes(std::string name, const std::function<void()>& build) {
    Unload(MainScene);
    AddScene(std::move(name), build);
}

void SceneGraph::AddScene(std::string name, const std::function<void()>& build) {
    receivingScene = scenes.emplace_back(std::make_unique<Scene>(std::move(name))).get();
    {
        // No component wakes until the whole scene is built, so Awake finds its links set. The
        // block closes before receivingScene is put back, so objects made while waking still
        // belong to the new scene.
        const WakeBarrier barrier;
        build();
    }
    receivingScene = scenes[MainScene].get();
}

void SceneGraph::DestroyEverything() {
    Unload(Survivors);
}

void SceneGraph::Unload(std::size_t first) {
    // Again, in case a parting component made something new.
    for (;;) {
        // A copy, because Destroy takes the roots out of the very lists that this walks.
        std::vector<Ref<SceneObject>> roots;
        for (std::size_t i = first; i < scenes.size(); ++i)
            roots.insert(roots.end(), scenes[i]->roots.begin(), scenes[i]->roots.end());
        if (roots.empty())
            break;
        Destroy(roots);
    }
    // It may point at a scene that the next line frees. AddScene sets it again before it builds.
    receivingScene = nullptr;
    scenes.resize(first);
}

SceneObject& SceneGraph::Create(std::string name, Transform* parent) {
    SceneObject& object =
        *objects.emplace_back(std::make_unique<SceneObject>(SceneObject::Key{}, std::move(name), nextId++));
    Link(object, parent, receivingScene);
    if (parent) {
        object.isActive = parent->object.isActive;
        object.layer = parent->object.layer;
        object.transform.Invalidate();
    }
    return object;
}

// Only a root knows its scene, so the search climbs to the top. It must come before Unlink, which
// clears the scene of an object that is itself a root. An object given no parent thus becomes a
// root of the scene it was already in.
void SceneGraph::Relink(SceneObject& object, Transform* parent) {
    const Transform* root = &object.transform;
    while (root->parent)
        root = root->parent;
    Scene* scene = root->object.scene;
    Unlink(object);
    Link(object, parent, scene);
}

void SceneGraph::KeepThroughLoads(SceneObject& root) {
    Unlink(root);
    Link(root, nullptr, scenes[Survivors].get());
}

// An object has either a parent or a scene, never both, and is listed in that one place. It must
// be unlinked when it comes here.
void SceneGraph::Link(SceneObject& object, Transform* parent, Scene* scene) {
    object.transform.parent = parent;
    object.scene = parent ? nullptr : scene;
    if (parent)
        parent->children.push_back(&object.transform);
    else
        scene->roots.push_back(&object);
}

// Leaves the object with neither parent nor scene, so a second call does nothing.
void SceneGraph::Unlink(SceneObject& object) {
    if (Transform* parent = std::exchange(object.transform.parent, nullptr))
        std::erase(parent->children, &object.transform);
    else if (Scene* scene = std::exchange(object.scene, nullptr))
        std::erase(scene->roots, &object);
}

// Works on toReconcile as a stack, since a callback may re-enter. If this call holds entries 0 to
// 2, a nested one adds its own from 3, handles them and cuts the list back to 3. Indices are used
// because the list may move in memory as it grows.
void SceneGraph::RefreshActivity(SceneObject& object) {
    // All the flags first, so that no callback sees a hierarchy that is half switched.
    const std::size_t first = toReconcile.size();
    SpreadActivity(object);
    for (std::size_t i = first, end = toReconcile.size(); i < end; ++i)
        Reconcile(*toReconcile[i]);
    toReconcile.resize(first);
}

void SceneGraph::SpreadActivity(SceneObject& object) {
    const Transform* parent = object.transform.parent;
    const bool isActive = object.isActiveSelf && (!parent || parent->object.isActive);
    // Descendants depend on this object only through the flag, so when it stays the same,
    // everything below is right already.
    if (std::exchange(object.isActive, isActive) == isActive)
        return;
    for (const auto& component : object.components)
        toReconcile.push_back(component.get());
    for (Transform* child : object.transform.children)
        SpreadActivity(child->object);
}

// May be called at any time: a component whose state already matches its flags gets no callback. A
// held one may be queued twice, and the second turn then finds it awake.
void SceneGraph::Reconcile(Component& component) {
    const SceneObject& object = component.object;
    if (!component.isAwake) {
        if (wakeHolds > 0) {
            toWake.emplace_back(component);
            return;
        }
        if (!object.isActive || object.isDoomed || component.isDoomed)
            return;
        // Set before the call, so that an Awake which leads back here does not run again.
        component.isAwake = true;
        Call(component, &Component::Awake);
    }

    // Worked out only after Awake, which may have disabled the component or switched its object
    // off; OnEnable is then not called.
    const bool mayRun = object.isActive && component.isEnabled;
    if (component.isRunning && !mayRun) {
        component.isRunning = false;
        Call(component, &Component::OnDisable);
    } else if (!component.isRunning && mayRun && !object.isDoomed && !component.isDoomed) {
        component.isRunning = true;
        // The flag stays set after Start has run, so switching a component off and on does not
        // start it twice.
        if (!std::exchange(component.isStartQueued, true))
            toStart.emplace_back(component);
        Call(component, &Component::OnEnable);
    }
}

void SceneGraph::HoldWakes() {
    ++wakeHolds;
}

void SceneGraph::ReleaseWakes() {
    if (--wakeHolds > 0)
        return;
    // Taken out before the loop, since a waking component may open a barrier of its own and fill
    // the list anew.
    const std::vector<Ref<Component>> waiting = std::exchange(toWake, {});
    // What an exception left half built lacks its links, and stays asleep.
    if (std::uncaught_exceptions() > 0)
        return;
    for (const Ref<Component>& component : waiting)
        if (component)
            Reconcile(*component);
}

void SceneGraph::RunStarts() {
    // By index and against the current size, as a Start may enable other components. Those are
    // appended and started in this same pass.
    for (std::size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].Get();
        if (!component || component->isDoomed || component->object.isDoomed)
            continue;
        if (component->isRunning) {
            toUpdate.emplace_back(component);
            Call(*component, &Component::Start);
        } else {
            // It was switched off before its turn. Clearing the flag lets the next enabling queue
            // it again.
            component->isStartQueued = false;
        }
    }
    toStart.clear();
}

void SceneGraph::RunUpdates() {
    // The base Update clears wantsUpdate, so a component without an override is called once and
    // dropped on the next pass. The loop below relies on this sweep and does not test for empty
    // Refs, so nothing may be freed while updates run.
    std::erase_if(toUpdate,
                  [](const Ref<Component>& component) { return !component || !component->wantsUpdate; });
    for (const Ref<Component>& component : toUpdate)
        if (component->isRunning && !component->isDoomed && !component->object.isDoomed)
            Call(*component, &Component::Update);
}

void SceneGraph::Doom(SceneObject& object) {
    // Each for itself, as one may be given another parent before the frame ends.
    object.ForEachBelow(Everything, [this](SceneObject& below) {
        if (!std::exchange(below.isDoomed, true))
            doomedObjects.emplace_back(below);
    });
}

void SceneGraph::Doom(Component& component) {
    if (!std::exchange(component.isDoomed, true))
        doomedComponents.emplace_back(component);
}

// Callbacks may doom more, so each list is swapped out before it is walked and the loop goes on
// until both stay empty. A component may have gone with its object in the meantime, hence the
// test.
void SceneGraph::CarryOutDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (!component)
                continue;
            Retire(*component);
            auto& siblings = component->object.components;
            // Looked up only after Retire, whose callbacks may have changed the list.
            siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
        }
        if (!doomedObjects.empty())
            Destroy(std::exchange(doomedObjects, {}));
    }
}

// Doomed first, so that an OnDisable which enables the component again cannot restart it. Each
// flag is cleared as it is read, so a second call does nothing, and a component that never woke
// gets no callback.
void SceneGraph::Retire(Component& component) {
    component.isDoomed = true;
    if (std::exchange(component.isRunning, false))
        Call(component, &Component::OnDisable);
    if (std::exchange(component.isAwake, false))
        Call(component, &Component::OnDestroy);
}

// Works in phases: switch everything off, retire the components, and only then unlink and free, so
// that OnDisable and OnDestroy still find their neighbours. Targets may overlap, as Doom lists a
// parent and its child separately. The child is then gathered twice, which is harmless because
// Retire acts once.
void SceneGraph::Destroy(const std::vector<Ref<SceneObject>>& targets) {
    std::vector<SceneObject*> dying;
    const auto gather = [&] {
        dying.clear();
        for (const Ref<SceneObject>& target : targets)
            if (target)
                target->ForEachBelow(Everything, [&](SceneObject& object) { dying.push_back(&object); });
        for (SceneObject* object : dying)
            object->isDoomed = true;
    };

    for (const Ref<SceneObject>& target : targets)
        if (target)
            target->SetActive(false);
    gather();
    // By index, because a callback may add a component to the object being walked.
    for (SceneObject* object : dying)
        for (std::size_t i = 0; i < object->components.size(); ++i)
            Retire(*object->components[i]);

    // Gathered again, as callbacks may have moved objects into or out of these hierarchies or
    // created new ones there.
    gather();
    for (const Ref<SceneObject>& target : targets)
        if (target)
            Unlink(*target);
    // Marking first lets a single pass over `objects` free them all, without a search for each.
    for (SceneObject* object : dying)
        object->isDead = true;
    std::erase_if(objects, [](const auto& object) { return object->isDead; });
}

}  // namespace Engine
