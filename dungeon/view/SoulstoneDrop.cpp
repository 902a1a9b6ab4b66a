/*
 * Pays soul stones in two ways: from stones that dead heroes leave on the field, and directly from
 * touches. HeroWasDead checks the field limit, the time since the last drop and a dice roll, then
 * makes a stone and lists it; Harvest pays for the listed stones and starts their fade. The list
 * and the times are static, so they outlive the component, and Restart must clear them for a new
 * run. Dropping a stone also needs a live instance, whose place in the scene gives the parent.
 */
#include "dungeon/view/SoulstoneDrop.h"

#include <algorithm>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/view/layout/LayoutBuilder.h"
#include "dungeon/view/MonsterObject.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/SecValueDice.h"
#include "framework/model/Util.h"

namespace View {
namespace {

Engine::WeakRef<SoulstoneDrop> s_instance;

} // namespace

std::vector<Engine::WeakRef<DroppedSoulStone>> SoulstoneDrop::m_lists;
std::int64_t SoulstoneDrop::lastDropTime = 0;
std::int64_t SoulstoneDrop::lastTouchTime = 0;
std::int32_t SoulstoneDrop::SoulStoneTouchTimeLimit = 0;

void DroppedSoulStone::RegisterPrefab()
{
    Layout::Register(PrefabPath, [](Engine::GameObject& root) { root.AddComponent<DroppedSoulStone>(); });
}

void DroppedSoulStone::Awake()
{
    m_image = &UI::Layout::Bind<UI::Sprite>(*this, "Image");
    m_label = &UI::Layout::Bind<UI::Label>(*this, "Label");
}

void DroppedSoulStone::Return()
{
    // Whatever fade the stone had runs again from where its alpha stands now.
    auto* fade = m_image->Owner().GetComponent<UI::TweenAlpha>();
    if (fade == nullptr) {
        fade = &m_image->Owner().AddComponent<UI::TweenAlpha>();
    }
    fade->From = m_image->Alpha();
    fade->To = 0;
    fade->SetDuration(FadeSeconds);
    fade->Sample(0);
    fade->PlayForward();
    m_label->Owner().SetActive(true);
    // Starts the count in LateUpdate, which destroys the object after LingerSeconds; the image has
    // faded by 0.3 s, and the object stays until 1 s.
    willDestroy = true;
}

void DroppedSoulStone::LateUpdate()
{
    if (!willDestroy) {
        return;
    }
    m_spend += Engine::Time::DeltaTime();
    if (m_spend >= LingerSeconds) {
        Owner().Destroy();
    }
}

SoulstoneDrop* SoulstoneDrop::Instance()
{
    return s_instance.Get();
}

void SoulstoneDrop::Start()
{
    s_instance = Engine::WeakRef<SoulstoneDrop>(this);
    // The header holds seconds and the tick counts are in milliseconds, so a limit of 5 becomes
    // 5000. It is read once here, unlike the drop limit, which is read at each death.
    SoulStoneTouchTimeLimit = Model::CommonHeader::Instance().SoulStoneTouchTimeLimit.Value() * 1000;
}

void SoulstoneDrop::OnDestroy()
{
    // A newer instance may already have taken the place, and then it must stay.
    if (s_instance.Get() == this) {
        s_instance = {};
    }
}

void SoulstoneDrop::Restart()
{
    // Drops the references without destroying the stone objects.
    m_lists.clear();
    lastDropTime = 0;
    lastTouchTime = 0;
}

int SoulstoneDrop::StonesOnField()
{
    // Stones of a scene that has gone are no longer on the field.
    std::erase_if(m_lists, [](const Engine::WeakRef<DroppedSoulStone>& stone) { return stone.Get() == nullptr; });
    return static_cast<int>(m_lists.size());
}

void SoulstoneDrop::HeroWasDead(const Engine::Transform& hero)
{
    SoulstoneDrop* self = Instance();
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    // The instance is tested first, since makeStone needs it; the count then ignores stones that
    // are already gone.
    if (self == nullptr || StonesOnField() >= header.SoulStoneDropLimit.Value()) {
        return;
    }
    // The dice are rolled only once the time is up, and a failed roll leaves lastDropTime alone,
    // so the next death may try again at once. The cast before the multiplication keeps the
    // product in 64 bits.
    if (QMModel::Util::TicksSince(lastDropTime) < static_cast<std::int64_t>(header.SoulStoneTimeLimit.Value()) * 1000
        || !QMModel::SecValueDice::Test(static_cast<float>(header.SoulStoneRate.Value()))) {
        return;
    }
    m_lists.emplace_back(&self->makeStone(hero));
    lastDropTime = QMModel::Util::GetTickCount();
}

DroppedSoulStone& SoulstoneDrop::makeStone(const Engine::Transform& hero)
{
    Engine::Transform* parent = GetTransform().Parent();
    DroppedSoulStone::RegisterPrefab();
    Engine::GameObject& root = Engine::Resources::LoadPrefab(DroppedSoulStone::PrefabPath)
                                   ->Instantiate(parent != nullptr ? parent : &GetTransform());
    root.GetTransform().SetLocalPosition(hero.LocalPosition());
    auto& stone = *root.GetComponent<DroppedSoulStone>();
    return stone;
}

void SoulstoneDrop::Harvest()
{
    // The count also removes dead references, which is why the loop below can use Get() without a
    // null test.
    const int n = StonesOnField();
    if (n <= 0) {
        return;
    }
    Model::CommonStatus::Instance().SoulStone.Add(n);
    for (const Engine::WeakRef<DroppedSoulStone>& stone : m_lists) {
        stone.Get()->Return();
    }
    // Paid stones leave the list while they still fade, so they are not paid twice and no longer
    // count against the drop limit.
    m_lists.clear();
}

void SoulstoneDrop::TryEarnSoulStoneByTouch()
{
    if (QMModel::Util::TicksSince(lastTouchTime) < SoulStoneTouchTimeLimit
        || !QMModel::SecValueDice::Test(
            static_cast<float>(Model::CommonHeader::Instance().SoulStoneTouchRate.Value()))) {
        return;
    }
    // Set only on a find: a touch that fails the roll does not start the wait anew. The stone is
    // paid even with no monster to show the effect.
    lastTouchTime = QMModel::Util::GetTickCount();
    Model::CommonStatus::Instance().SoulStone.Add(1);
    if (MonsterObject* monster = MonsterObject::Instance()) {
        monster->SoulStoneEarnEffect();
    }
}

} // namespace View
