/*
 * Gives each state its first-frame setup, its walk along waypoints and the common start of its
 * save record. Initializer arms the setup, and the next Update runs the derived Initialize once
 * and then takes the owner's position. From then on HeroPosition is the working copy: Moving
 * computes from it and writes the result to the owner's transform. Setup must supply an owner
 * before that, since ownerTransform throws without one.
 */
#include "dungeon/view/HeroStateBase.h"

#include <cmath>
#include <stdexcept>

#include "dungeon/view/HeroObjectBase.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/model/QMBinaryStream.h"
#include "heroes/HeroStatHolder.h"

namespace View {

std::int32_t HeroStateBase::Class() const
{
    // Class 0 stands for a state that has no stat holder yet.
    return m_heroStatHolder ? m_heroStatHolder->Class() : 0;
}

void HeroStateBase::Setup(HeroObjectBase* parent, HeroViewController* controller)
{
    m_parent = parent;
    Controller = controller;
}

// Leaves owner, position and stat holder alone; a pooled state gets those from its own Get or
// Setup.
void HeroStateBase::Initializer()
{
    m_bInitialized = false;
    m_IsdirectionSeted = false;
    m_movingPoints.clear();
}

Engine::Transform& HeroStateBase::ownerTransform() const
{
    if (m_parent == nullptr) {
        throw std::logic_error("A hero state without an owner");
    }
    return m_parent->GetTransform();
}

void HeroStateBase::Update()
{
    if (m_bInitialized) {
        return;
    }
    Initialize();
    // Set only after Initialize returns, so if that throws, the next Update tries again.
    m_bInitialized = true;
    Engine::Transform& transform = ownerTransform();
    Engine::Vector3 at = transform.LocalPosition();
    // Depth follows height: z repeats y here and after each step in Moving.
    at.z = at.y;
    transform.SetLocalPosition(at);
    HeroPosition = at;
    face(true);
}

void HeroStateBase::face(bool right)
{
    seeRightSide = right;
    if (m_parent == nullptr) {
        return;
    }
    if (Skeletal::SkeletonAnimation* skeleton = m_parent->HeroAnimation()) {
        Engine::Transform& turned = skeleton->GetTransform();
        Engine::Vector3 scale = turned.LocalScale();
        // Mirrors by the sign of the x scale and keeps its size, so repeated calls do not flip
        // back: 0.5 becomes -0.5 for left and 0.5 again for right.
        scale.x = right ? std::abs(scale.x) : -std::abs(scale.x);
        turned.SetLocalScale(scale);
    }
}

bool HeroStateBase::Moving(float timeDelta, float speed)
{
    if (m_movingPoints.empty()) {
        return false;
    }
    // A frame without time keeps the walk alive but changes neither position nor facing.
    if (timeDelta == 0) {
        return true;
    }
    const Engine::Vector3 target = m_movingPoints.front();
    const float dx = target.x - HeroPosition.x;
    const float dy = target.y - HeroPosition.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // On top of the waypoint the direction is zero, which avoids dividing by zero and lets the
    // arrival test below pass at once.
    m_goingToDirection = d > 0.00001f ? Engine::Vector3{dx / d, dy / d, 0} : Engine::Vector3{};
    m_IsdirectionSeted = true;
    if (m_goingToDirection.x > 0) {
        face(true);
    } else if (m_goingToDirection.x < 0) {
        face(false);
    }
    // From (0, 0) to (3, 4) the direction is (0.6, 0.8). A step of 1 gives (0.6, 0.8), and 0.6 *
    // (0.6 - 3) is negative, so it walks on. A step of 6 gives (3.6, 4.8), both products are
    // positive, and it stops on (3, 4).
    const Engine::Vector3 step{HeroPosition.x + timeDelta * speed * m_goingToDirection.x,
        HeroPosition.y + timeDelta * speed * m_goingToDirection.y, 0};
    Engine::Vector3 now;
    // Reached or passed on both axes: it stops on the waypoint, the rest of the step is not carried over.
    if (m_goingToDirection.x * (step.x - target.x) >= 0 && m_goingToDirection.y * (step.y - target.y) >= 0) {
        now = {target.x, target.y, target.y};
        m_IsdirectionSeted = false;
        m_movingPoints.erase(m_movingPoints.begin());
    } else {
        now = {step.x, step.y, step.y};
    }
    ownerTransform().SetLocalPosition(now);
    HeroPosition = now;
    // Also true on the step that uses up the last waypoint; the caller sees false on the next
    // call.
    return true;
}

void HeroStateBase::JustLoaded()
{
    ownerTransform().SetLocalPosition(HeroPosition);
}

void HeroStateBase::SaveSelf(QMModel::MemoryStream& bytes) const
{
    QMModel::QMBinaryStream stream(bytes);
    // LoadSelf does not read this value back: its caller must have consumed the state type before
    // calling it.
    stream.Write(m_whichState);
    stream.Write(HeroPosition.x);
    stream.Write(HeroPosition.y);
    stream.Write(static_cast<std::int32_t>(m_movingPoints.size()));
    for (const Engine::Vector3& point : m_movingPoints) {
        stream.Write(point.x);
        stream.Write(point.y);
    }
}

void HeroStateBase::LoadSelf(QMModel::MemoryStream& bytes, std::int32_t version)
{
    if (version != 0) {
        return;
    }
    QMModel::QMBinaryStream stream(bytes);
    const float x = stream.ReadSingle();
    const float y = stream.ReadSingle();
    // Depth is not saved; the first Update sets z from y again.
    HeroPosition = {x, y, 0};
    const std::int32_t count = stream.ReadInt32();
    // Each waypoint is two floats: a count the rest of the record cannot hold is damage, not a length.
    if (count < 0 || static_cast<std::size_t>(count) > bytes.Remaining() / 8) {
        throw std::runtime_error("A hero record holds " + std::to_string(count) + " waypoints");
    }
    m_movingPoints.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        const float px = stream.ReadSingle();
        const float py = stream.ReadSingle();
        m_movingPoints.push_back({px, py, 0});
    }
}

} // namespace View
