/*
 * Draws a store building from three sprites, choosing their pictures by the class, the saved or
 * requested level and grade, and the construction and broken flags. The setters for class, level
 * and grade only note the wish; UpdateExterior turns it into sprites, while SetConstruction and
 * SetBroken redraw at once. Construction wins over ruin, and both hide the sign and shop front.
 * Store and Sign must be set, as Build does, before the first redraw; Shopfront may stay null.
 */
#include "town/view/StoreImage.h"

#include <stdexcept>

#include "data/ZadaradeveStatus.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "platform/text/StringFormat.h"
#include "shell/ResolutionHelper.h"
#include "shell/view/WidgetKit.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownHeroesLink.h"
#include "town/view/TownArt.h"

namespace View {

StoreImage& StoreImage::Build(Engine::GameObject& object, int depth)
{
    auto& store = object.AddComponent<StoreImage>();
    const float middle = static_cast<float>(ResolutionHelper::StoreWidth) / 2;
    Engine::GameObject& building = WidgetKit::Child(object, "Store", {middle, 0, 0});
    store.Store = &WidgetKit::PixelPicture(building, TownArt::Atlas, "house1-1", depth, {0.5f, 0});
    Engine::GameObject& front = WidgetKit::Child(object, "Shopfront", {middle, 4, 0});
    store.Shopfront = &WidgetKit::PixelPicture(front, TownArt::Atlas, "warrior_store", depth + 1, {0.5f, 0});
    Engine::GameObject& sign = WidgetKit::Child(object, "Sign");
    // Left without a position here; UpdateExterior hangs it once the look is known. The three
    // sprites take depth to depth + 2.
    store.Sign = &WidgetKit::PixelPicture(sign, TownArt::Atlas, "sign00", depth + 2, {0.5f, 0.5f});
    return store;
}

void StoreImage::Awake()
{
    m_iConstructingState = 0;
    m_storeLevel = -1;
    m_storeGrade = -1;
    // A level or grade requested before this point is dropped; -1 falls back to the saved one.
    m_iLevel = -1;
    m_iGrade = -1;
    m_bIsBroken = false;
}

int StoreImage::floorsOfClass() const
{
    // The grade comes from the saved status even when another grade was requested for drawing.
    const int savedGrade = Model::ZadaradeveStatus::Instance().getStatus(m_storeClass).GetGrade();
    return Model::TownHeroesLink->StoreData().GetData(savedGrade, 0, m_storeClass).Floors;
}

void StoreImage::SetConstruction(int step)
{
    m_iConstructingState = step;
    // Forced, because the early return in UpdateExterior compares only class, level and grade and
    // would miss a finished construction.
    UpdateExterior(true);
}

void StoreImage::SetBroken(bool broken)
{
    m_bIsBroken = broken;
    UpdateExterior(true);
}

void StoreImage::UpdateExterior(bool force)
{
    if (m_storeClass < 0) {
        return;
    }
    const Model::StoreStatus& saved = Model::ZadaradeveStatus::Instance().getStatus(m_storeClass);
    const int level = m_iLevel == -1 ? saved.GetLevel() : m_iLevel;
    const int grade = m_iGrade == -1 ? saved.GetGrade() : m_iGrade;
    // Returns before the drawn class, level and grade are recorded, so those still describe the
    // last finished look.
    if (m_iConstructingState > 0) {
        Store->SetSpriteName(Platform::StringFormat::Format(
            floorsOfClass() == 1 ? "ui_construction_1_{0}" : "ui_construction_2_{0}", {m_iConstructingState}));
        Store->MakePixelPerfect();
        showClass(false);
        return;
    }
    if (m_bIsBroken) {
        Store->SetSpriteName(floorsOfClass() == 1 ? "ui_brokenbuild_1" : "ui_brokenbuild_2");
        Store->MakePixelPerfect();
        showClass(false);
        return;
    }
    if (!force && m_storeClass == m_befClass && level == m_storeLevel && grade == m_storeGrade) {
        return;
    }
    showClass(true);
    m_befClass = m_storeClass;
    m_storeLevel = level;
    m_storeGrade = grade;
    m_floor = floorsOfClass();
    // Needs the fields set just above: grade 1, level 0 and two floors give "house3-2", with the
    // sign at index 2, y 99.
    Store->SetSpriteName(storeSprite());
    Store->MakePixelPerfect();
    Sign->SetSpriteName(signSprite());
    Sign->MakePixelPerfect();
    Sign->GetTransform().SetLocalPosition(SignPosition());
    if (Shopfront != nullptr) {
        Shopfront->SetSpriteName(Model::LandStoreModel::StoreSkinName(m_storeClass, level));
        Shopfront->MakePixelPerfect();
    }
}

void StoreImage::showClass(bool shown)
{
    Sign->Owner().SetActive(shown);
    if (Shopfront != nullptr) {
        Shopfront->Owner().SetActive(shown);
    }
}

std::string StoreImage::storeSprite() const
{
    return Platform::StringFormat::Format("house{0}-{1}", {ImageState(), m_floor});
}

std::string StoreImage::signSprite() const
{
    // At least two digits: class 3 gives "sign03".
    return Platform::StringFormat::Format("sign{0:D2}", {m_storeClass});
}

Engine::Vector3 StoreImage::SignPosition() const
{
    return SignPosition(m_storeLevel + 2 * m_storeGrade, m_floor);
}

Engine::Vector3 StoreImage::SignPosition(int levelAndGrade, int floors)
{
    // Where each look has room for its sign, per floor count.
    static constexpr float oneFloor[] = {80, 101, 71, 103};
    static constexpr float twoFloors[] = {103, 95, 99, 92};
    // Also keeps the index inside the tables, which hold four entries each.
    if (levelAndGrade < 0 || levelAndGrade > 3 || (floors != 1 && floors != 2)) {
        throw std::logic_error("Unknown State");
    }
    const float y = (floors == 1 ? oneFloor : twoFloors)[levelAndGrade];
    return {static_cast<float>(ResolutionHelper::StoreWidth) / 2, y, 0};
}

int StoreImage::height() const
{
    return Store != nullptr ? Store->Height() : 0;
}

} // namespace View
