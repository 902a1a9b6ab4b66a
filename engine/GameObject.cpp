/*
 * Owns an object's components and keeps its active state in step with its ancestors. A change of
 * active flag or parent first recomputes m_activeInHierarchy for the whole subtree and only then
 * refreshes components, so no hook sees a half-updated tree. Each such change also raises a shared
 * revision number, by which caches can tell they are stale. Destroy marks the subtree;
 * runDestroyHooks makes the final calls separately.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Engine {
namespace {

// Room for the components of one object in a frame order number.
constexpr int ComponentBits = 20;

std::uint64_t nextObjectOrder()
{
    static std::uint64_t count = 0;
    return ++count;
}

// From 1, so a cache stamped 0 is stale from the start.
std::uint64_t hierarchyRevision = 1;

} // namespace

std::uint64_t GameObject::HierarchyRevision()
{
    return hierarchyRevision;
}

void GameObject::hierarchyChanged()
{
    ++hierarchyRevision;
}

GameObject::GameObject(std::string name, Scene& scene)
    : m_name(std::move(name))
    , m_scene(&scene)
    , m_transform(*this)
    , m_order(nextObjectOrder())
{
    hierarchyChanged();
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    return m_activeInHierarchy;
}

void GameObject::SetActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    hierarchyChanged();
    refreshActive();
    refreshHierarchy();
}

void GameObject::Destroy()
{
    hierarchyChanged();
    // hierarchy returns a separate list, so the walk does not depend on the tree staying
    // unchanged.
    for (GameObject* object : hierarchy()) {
        // A child destroyed earlier has had its components marked already.
        if (object->IsDestroyed()) {
            continue;
        }
        object->markDestroyed();
        object->m_scene->m_hasDestroyed = true;
        object->forEachComponent([](Component& component) { component.destroyWithOwner(); });
    }
}

void GameObject::DontDestroyOnLoad()
{
    // The whole tree moves, not just this object, because a child belongs to the same scene as its
    // parent.
    GameObject* root = this;
    while (root->m_transform.Parent() != nullptr) {
        root = &root->m_transform.Parent()->Owner();
    }
    SceneManager::current().persistentScene().adopt(*root);
}

void GameObject::attach(std::unique_ptr<Component> component, unsigned frameHooks)
{
    hierarchyChanged();
    // Owner, kind and order must be set before the scene lists the component and refresh may run
    // Awake: the lists sort by the order, and Awake may ask for the owner.
    component->m_owner = this;
    component->m_kind = &ComponentKind::Of(*component);
    component->m_frameHooks = frameHooks;
    // The object's order fills the high bits and the component's index the low 20. Object 3's
    // component at index 2 gets 3 * 1048576 + 2 = 3145730, below the 4194304 that begins object 4.
    component->m_frameOrder = (m_order << ComponentBits) | m_components.size();
    Component& added = *component;
    m_components.push_back(std::move(component));
    // The component is still kept and owned, but it is neither listed nor woken.
    if (IsDestroyed()) {
        added.destroyWithOwner();
        return;
    }
    m_scene->list(added);
    m_scene->holdBack(*this);
    added.refresh();
}

void GameObject::renumber()
{
    // The fresh number is the highest so far, which moves the object behind the existing ones
    // while its components keep their order among themselves.
    m_order = nextObjectOrder();
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->m_frameOrder = (m_order << ComponentBits) | i;
    }
}

bool GameObject::wakes() const
{
    return !IsDestroyed() && ActiveInHierarchy() && m_scene->wakesObjects();
}

void GameObject::parentChanged()
{
    hierarchyChanged();
    refreshActive();
    const Transform* parent = m_transform.Parent();
    // An object detached from its parent stays in the scene it is in.
    Scene& target = parent != nullptr ? parent->Owner().GetScene() : *m_scene;
    if (&target != m_scene) {
        target.adopt(*this);
    } else {
        refreshHierarchy();
    }
}

std::vector<GameObject*> GameObject::hierarchy()
{
    std::vector<GameObject*> objects{this};
    // The list grows while it is walked, level by level. An index is used because push_back may
    // invalidate iterators.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (Transform* child : objects[i]->m_transform.Children()) {
            objects.push_back(&child->Owner());
        }
    }
    return objects;
}

void GameObject::refreshActive()
{
    // Parents come before their children.
    for (GameObject* object : hierarchy()) {
        const Transform* parent = object->m_transform.Parent();
        // An active child of an inactive parent comes out inactive. The first object relies on its
        // own parent's stored value, which must already be up to date.
        object->m_activeInHierarchy = object->m_active && (parent == nullptr || parent->Owner().m_activeInHierarchy);
    }
}

void GameObject::refreshComponents()
{
    m_scene->holdBack(*this);
    forEachComponent([](Component& component) { component.refresh(); });
}

void GameObject::refreshHierarchy()
{
    for (GameObject* object : hierarchy()) {
        object->refreshComponents();
    }
}

bool GameObject::runDestroyHooks()
{
    bool ran = false;
    // The call stands on the left of the or, so one component's hooks do not make the next one's
    // be skipped.
    forEachComponent([&ran](Component& component) { ran = component.runDestroyHooks() || ran; });
    return ran;
}

} // namespace Engine
