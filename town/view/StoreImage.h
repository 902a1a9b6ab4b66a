#pragma once

#include <string>

#include "engine/Component.h"
#include "platform/math/Vector3.h"

namespace UI {
class Sprite;
}

namespace View {

// The building of a store class: its look by grade and level ("house<1..4>-<floors>") with the class's shop
// front and sign,
// the two construction steps, or the ruin of a broken store. Used by the town's store cells and the store lists.
class StoreImage : public Engine::Component {
public:
    // The building, its shop front and its sign under `object`, drawn from `depth` up; the building stands on
    // local y 0 and is centred on x = StoreWidth / 2.
    static StoreImage& Build(Engine::GameObject& object, int depth);

    UI::Sprite* Store = nullptr;
    // The class's shop front over the ground floor, in its level's look (LandStoreModel::StoreSkinName), so that
    // stores of one grade tell their classes apart at a glance. Hidden with the sign.
    UI::Sprite* Shopfront = nullptr;
    UI::Sprite* Sign = nullptr;

    int StoreClass() const { return m_storeClass; }
    void SetStoreClass(int type) { m_storeClass = type; }
    // The level and grade last drawn; a request of -1 draws the class's saved level or grade.
    int StoreLevel() const { return m_storeLevel; }
    void StoreLevel(int level) { m_iLevel = level; }
    int StoreGrade() const { return m_storeGrade; }
    void StoreGrade(int grade) { m_iGrade = grade; }
    int Floor() const { return m_floor; }
    bool IsConstructing() const { return m_iConstructingState > 0; }
    int ConstructingState() const { return m_iConstructingState; }
    bool IsBroken() const { return m_bIsBroken; }

    // Redraws; without `force` only when class, level or grade changed since the last drawing.
    void UpdateExterior(bool force);
    // 0 built, 1 or 2 the construction step.
    void SetConstruction(int step);
    void SetBroken(bool broken);

    // grade x 2 + level + 1, from 1 to 4.
    int ImageState() const { return m_storeGrade * 2 + m_storeLevel + 1; }
    std::string storeSprite() const;
    std::string signSprite() const;
    // Where the sign hangs on the building; throws std::logic_error "Unknown State" for a look the art lacks.
    Engine::Vector3 SignPosition() const;
    static Engine::Vector3 SignPosition(int levelAndGrade, int floors);
    // The building sprite's height.
    int height() const;

protected:
    void Awake() override;

private:
    int floorsOfClass() const;
    void showClass(bool shown);

    int m_storeClass = 0;
    int m_befClass = -1;
    int m_storeLevel = -1;
    int m_storeGrade = -1;
    int m_iLevel = -1;
    int m_iGrade = -1;
    int m_floor = 1;
    int m_iConstructingState = 0;
    bool m_bIsBroken = false;
};

} // namespace View
