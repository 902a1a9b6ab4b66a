/*
 * Answers positions through UI::WorldToLocal and picks random points in the object's widget, which
 * is looked up once and kept in m_widget. The flag starts set, so the first LateUpdate() or random
 * pick does the lookup, whichever comes first. A widget added or replaced later goes unnoticed
 * until makeDirty() or UpdateWidget() is called.
 */
#include "framework/view/ViewObjectBase.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "platform/random/Random.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Widget.h"

namespace QMViewController {

Engine::Vector3 ViewObjectBase::getWorldPosition() const
{
    return GetTransform().Position();
}

Engine::Vector3 ViewObjectBase::releatedPosition(const Engine::Transform& source, const Engine::Transform& target)
{
    return UI::WorldToLocal(target, source.Position());
}

Engine::Vector3 ViewObjectBase::relatedPositionFrom(const Engine::GameObject& object) const
{
    return relatedPositionFrom(object.GetTransform());
}

Engine::Vector3 ViewObjectBase::relatedPositionFrom(const Engine::Transform& transform) const
{
    return UI::WorldToLocal(transform, getWorldPosition());
}

void ViewObjectBase::setParent(Engine::GameObject& object)
{
    GetTransform().SetParent(&object.GetTransform());
}

Engine::Vector3 ViewObjectBase::getRandomPositionInRegion(Engine::Vector3)
{
    if (m_bNeedUpdate) {
        UpdateWidget();
    }
    if (m_widget == nullptr) {
        throw std::logic_error(Describe() + " has no widget to pick a point in");
    }
    // The two draws are separate statements because x must take the earlier number of the shared
    // generator. A 4 by 3 widget at (10, 20) gives x from 10 to 13 and y from 20 to 22.
    Platform::Random& random = Platform::Random::Instance();
    const int a = random.Range(0, m_widget->Width());
    const int b = random.Range(0, m_widget->Height());
    const Engine::Vector3 local = m_widget->GetTransform().LocalPosition();
    return {local.x + static_cast<float>(a), local.y + static_cast<float>(b), 0};
}

void ViewObjectBase::UpdateWidget()
{
    m_widget = Owner().GetComponent<UI::Widget>();
    m_bNeedUpdate = false;
}

void ViewObjectBase::LateUpdate()
{
    if (m_bNeedUpdate) {
        UpdateWidget();
    }
}

} // namespace QMViewController
