/*
 * Lets the save manager load and initialise four hero-side models without depending on their
 * classes. In the null version the four accessors go through one helper, which calls Absent() and
 * then hands out the same do-nothing model.
 */
#pragma once

#include "data/link/AbsentModel.h"
#include "framework/link/LinkSlot.h"
#include "framework/model/ModelBase.h"

namespace Model {

// What the save manager needs of the heroes' models: the heroes, the captain, the runes and the coin research.
class IHeroModelsLink {
public:
    virtual QMModel::IGameModel& Hero() = 0;
    virtual QMModel::IGameModel& SuperHero() = 0;
    virtual QMModel::IGameModel& Rune() = 0;
    virtual QMModel::IGameModel& CoinResearch() = 0;

protected:
    ~IHeroModelsLink() = default;
};

class NullHeroModelsLink final : public IHeroModelsLink, QMModel::NullLink {
public:
    NullHeroModelsLink()
        : NullLink("The heroes' layer")
    {
    }
    QMModel::IGameModel& Hero() override { return absent(); }
    QMModel::IGameModel& SuperHero() override { return absent(); }
    QMModel::IGameModel& Rune() override { return absent(); }
    QMModel::IGameModel& CoinResearch() override { return absent(); }

private:
    QMModel::IGameModel& absent()
    {
        Absent();
        return m_absent;
    }
    // Returned by reference, so it lives as long as the null link. The four accessors yield the
    // same address, which therefore cannot identify a model.
    AbsentModel m_absent;
};

inline QMModel::LinkSlot<IHeroModelsLink, NullHeroModelsLink> HeroModelsLink{"data.IHeroModelsLink"};

} // namespace Model
