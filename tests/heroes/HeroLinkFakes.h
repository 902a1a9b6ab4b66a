#pragma once

#include <vector>

#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/link/IHeroShopLink.h"

namespace HeroesTest {

// Stand-ins for what the hero popups reach above them, each installed for its own lifetime.

// A shop that keeps the tab of every opening and counts the piece chest's.
class FakeHeroShop final : public View::IHeroShopLink {
public:
    void OpenShop(int tab, int) override { tabs.push_back(tab); }
    void OpenPieceChest() override { ++chests; }
    bool IsPieceChestShowing() const override { return false; }

    std::vector<int> tabs;
    int chests = 0;

private:
    QMModel::LinkUse<View::IHeroShopLink, View::NullHeroShopLink> m_use{View::HeroShopLink, *this};
};

// Keeps the number of every effect played.
class FakePopupEffects final : public View::IHeroPopupEffectsLink {
public:
    void PlayEffect(int effect, Engine::GameObject&) override { effects.push_back(effect); }

    std::vector<int> effects;

private:
    QMModel::LinkUse<View::IHeroPopupEffectsLink, View::NullHeroPopupEffectsLink> m_use{
        View::HeroPopupEffectsLink, *this};
};

} // namespace HeroesTest
