/*
 * Owns the objects of a scene and keeps lists of the components that take part in each frame
 * phase. Waking can be held back while objects are built, and is made up for when the last hold
 * goes. Objects leave either through adopt, which moves them to another scene, or through
 * deleteDestroyed, which removes those already marked.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"

namespace Engine {

Scene::Scene(std::string name)
    : m_name(std::move(name))
{
}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name)
{
    // Objects are held by pointer, so the returned reference survives growth of the list.
    m_objects.push_back(std::make_unique<GameObject>(std::move(name), *this));
    return *m_objects.back();
}

std::vector<GameObject*> Scene::Objects() const
{
    std::vector<GameObject*> objects;
    objects.reserve(m_objects.size());
    for (const auto& object : m_objects) {
        objects.push_back(object.get());
    }
    return objects;
}

void Scene::setLoaded()
{
    m_loaded = true;
    wakeObjects();
}

void Scene::holdWake()
{
    ++m_wakeHolds;
}

void Scene::releaseWake()
{
    // Holds nest: a prefab built inside another's factory takes the count from 1 to 2 and back to
    // 1, and only the outer release wakes anything.
    if (--m_wakeHolds > 0) {
        return;
    }
    // Only what the hold kept back: the rest of the scene is awake already.
    const std::vector<GameObject*> heldBack = std::exchange(m_heldBack, {});
    // The member list was emptied first, so an object held back during this loop goes into a new
    // list and not into the one being walked.
    for (GameObject* object : heldBack) {
        object->refreshComponents();
    }
}

void Scene::holdBack(GameObject& object)
{
    // Before loading nothing needs noting, as setLoaded goes over all objects. Only repeats in a
    // row are skipped: A, A, B is kept as A, B.
    if (m_loaded && m_wakeHolds > 0 && (m_heldBack.empty() || m_heldBack.back() != &object)) {
        m_heldBack.push_back(&object);
    }
}

void Scene::wakeObjects()
{
    if (!wakesObjects()) {
        return;
    }
    // Objects() returns a copy, so objects created by waking components do not disturb the loop.
    for (GameObject* object : Objects()) {
        object->refreshComponents();
    }
}

void Scene::adopt(GameObject& top)
{
    for (GameObject* object : top.hierarchy()) {
        Scene& from = *object->m_scene;
        if (&from == this) {
            continue;
        }
        const auto it = std::find_if(from.m_objects.begin(), from.m_objects.end(),
            [object](const auto& owned) { return owned.get() == object; });
        // Has to come before the move, while the components are still in the old scene's lists;
        // list() enters them here after renumber has given them their new places.
        object->forEachComponent([&from](Component& component) { from.unlist(component); });
        m_objects.push_back(std::move(*it));
        from.m_objects.erase(it);
        object->m_scene = this;
        // Last in this scene's order now, as it is last in its list of objects.
        object->renumber();
        object->forEachComponent([this](Component& component) { list(component); });
        // A destroyed object may arrive before its deletion, and without the flag deleteDestroyed
        // would skip it here.
        m_hasDestroyed = m_hasDestroyed || object->IsDestroyed();
    }
    top.refreshHierarchy();
}

void Scene::list(Component& component)
{
    if (component.IsDestroyed()) {
        return;
    }
    if (component.m_enableNotified) {
        enabled(component);
    }
    if (component.hasRoutines()) {
        m_routines.Insert(component);
    }
}

void Scene::unlist(const Component& component)
{
    disabled(component);
    m_routines.Remove(component);
}

void Scene::enabled(Component& component)
{
    const unsigned hooks = component.m_frameHooks;
    if (hooks & Component::FixedUpdateHook) {
        m_fixedUpdates.Insert(component);
    }
    if (hooks & Component::UpdateHook) {
        m_updates.Insert(component);
    }
    if (hooks & Component::LateUpdateHook) {
        m_lateUpdates.Insert(component);
    }
    // Kept apart from the hook lists, so a component without frame hooks still gets its start.
    if (!component.m_started) {
        m_waitingStart.Insert(component);
    }
}

void Scene::disabled(const Component& component)
{
    for (ComponentList* phase : {&m_fixedUpdates, &m_updates, &m_lateUpdates, &m_waitingStart}) {
        phase->Remove(component);
    }
}

bool Scene::deleteDestroyed()
{
    // Cleared at the outset, so a flag raised by a destructor below lasts until the next call.
    if (!std::exchange(m_hasDestroyed, false)) {
        return false;
    }
    GameObject::hierarchyChanged();
    for (ComponentList* phase : {&m_fixedUpdates, &m_updates, &m_lateUpdates, &m_routines, &m_waitingStart}) {
        // The lists hold plain pointers, so destroyed components must leave them before their
        // objects are deleted.
        phase->RemoveIf([](const Component* component) { return component->IsDestroyed(); });
    }
    const auto dead = std::stable_partition(
        m_objects.begin(), m_objects.end(), [](const auto& object) { return !object->IsDestroyed(); });
    // Moved out first, so the scene's list is whole while their destructors run.
    std::vector<std::unique_ptr<GameObject>> graveyard(
        std::make_move_iterator(dead), std::make_move_iterator(m_objects.end()));
    // Drops the emptied slots only; the objects themselves die with graveyard, on return.
    m_objects.erase(dead, m_objects.end());
    return true;
}

} // namespace Engine
