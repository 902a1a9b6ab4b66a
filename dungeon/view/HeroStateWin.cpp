/*
 * Takes a winner out of play. Initialize hides its bars and marks, drops its bonuses and its
 * record and gives the Merchant or Randomoner one try at their gift; Update then lowers the
 * opacity until the hero goes back to the controller.
 */
#include "dungeon/view/HeroStateWin.h"

#include <exception>

#include "data/ObjectsStatus.h"
#include "data/StoreType.h"
#include "dungeon/view/HeroObject.h"
#include "dungeon/view/HeroViewController.h"
#include "dungeon/view/SoulstoneDrop.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/HeroModel.h"

namespace View {

namespace {

namespace HeroClass = Model::HeroClass;

} // namespace

HeroStateWin& HeroStateWin::Get(const HeroStateReadyForFight& previous)
{
    HeroStateWin& state = StatePool<HeroStateWin>::getObject();
    state.Initializer(StateType, previous);
    // A pooled state still holds the end of its last fade, so both values start afresh here.
    state.wasReturn = false;
    state.m_opacity = 1;
    return state;
}

void HeroStateWin::Initialize()
{
    HeroStateReadyForFight::Initialize();
    HeroObject* hero = ParentHero();
    wasReturn = false;
    if (hero == nullptr) {
        return;
    }
    hero->SetAnimation("waiting", true);
    // A part the hero lacks enters the list as null and is skipped.
    for (Engine::GameObject* part : {hero->HPProgressFrame ? &hero->HPProgressFrame->Owner() : nullptr,
             hero->HPProgress ? &hero->HPProgress->Owner() : nullptr,
             hero->TouchBonusBallon ? &hero->TouchBonusBallon->Owner() : nullptr, hero->Barrier,
             hero->SpecialName ? &hero->SpecialName->Owner() : nullptr, hero->SpecialIndicator,
             hero->HP ? &hero->HP->Owner() : nullptr}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    hero->ClearTouchBonuses();
    ClearAllBonuses();
    Model::ObjectsStatus::Instance().RemoveHero(*hero);
    if (Class() == HeroClass::Merchant) {
        doMerchantSkill();
    } else if (Class() == HeroClass::Randomoner) {
        doRandomonerkill();
    }
}

void HeroStateWin::Update()
{
    // Only the first call: a winner counts no barrier down and gives no Priest barrier.
    if (!m_bInitialized) {
        HeroStateReadyForFight::Update();
    }
    HeroObject* hero = ParentHero();
    if (wasReturn || hero == nullptr) {
        return;
    }
    try {
        // The fade counts updates, not seconds: from 1 in steps of 0.02 it takes about 50 of them.
        m_opacity -= FadePerUpdate;
        if (Skeletal::SkeletonAnimation* figure = hero->HeroAnimation()) {
            figure->SetAlpha(m_opacity);
        }
        if (m_opacity > 0) {
            return;
        }
        // Set before the steps below, so they run at most once for each win.
        wasReturn = true;
        SoulstoneDrop::HeroWasDead(hero->GetTransform());
        // Both are read before the return, because ReturnHeroObject hands this very state back to
        // its pool.
        const bool unique = IsUnique();
        const std::int32_t type = Class();
        if (Controller != nullptr) {
            Controller->ReturnHeroObject(*hero);
        }
        if (unique) {
            Model::HeroModel::Instance().SetUniqueHero(type, false);
        }
    } catch (const std::exception&) {
        // The fade goes on at the next update.
    }
}

} // namespace View
