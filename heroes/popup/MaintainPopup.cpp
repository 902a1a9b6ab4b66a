/*
 * Builds and runs a sheet with one row per built store. Opening it reads the stored multiplier
 * into the static UpgradeCount, makes a MaintainCellData for each land that is past construction,
 * and hands the same shared rows to Grid. The header buttons go through sortBy, which moves stores
 * between the existing rows and then redraws the grid. A change of multiplier likewise ends in a
 * redraw of the grid's cells. The promotion banner is switched on at start and off at close.
 */
#include "heroes/popup/MaintainPopup.h"

#include <string>

#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/StoredMultiple.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/MaintainCell.h"
#include "heroes/popup/MaintainCellData.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using Kit = PopupEnums::PopupType;
using Row = Model::ValorkeepDataRow;

constexpr const char* CellPath = "Prefab/Popup/MaintainCell";

} // namespace

void MaintainPopup::RegisterTemplate()
{
    MaintainCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(Kit::MaintainPopup),
        [](Engine::GameObject& root) { root.AddComponent<MaintainPopup>(); });
}

MaintainPopup* MaintainPopup::Open()
{
    return HeroPopupKit::Create<MaintainPopup>(Kit::MaintainPopup);
}

// Binds the widgets by path, so the names here must match the children under Body in the layout.
// Grid and the caption label must be bound before StartPopup fills them.
void MaintainPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    // Pairs a button's name with the member it calls; a new header button needs a line here and a
    // handler.
    const struct {
        const char* name;
        void (MaintainPopup::*press)();
    } buttons[] = {{"CloseButton", &MaintainPopup::ClosePopup},
        {"MultipleUpgradeButton", &MaintainPopup::MultipleUpgradeButton}, {"NameButton", &MaintainPopup::NameButton},
        {"WeaponLVButton", &MaintainPopup::WeaponLVButton}, {"DamageButton", &MaintainPopup::DamageButton},
        {"ArmorLVButton", &MaintainPopup::ArmorLVButton}, {"HPButton", &MaintainPopup::HPButton},
        {"CraftmanshipButton", &MaintainPopup::CraftmanshipButton}};
    for (const auto& [name, press] : buttons) {
        // The member pointer is copied into the callback, since the table is local and is gone by
        // the time a button is pressed.
        Bind<QMViewController::QMButton>(*this, std::string("Body/") + name).AddOnClick([this, press = press] {
            (this->*press)();
        });
    }
    UpgradeMultipleLabel = &Bind<UI::Label>(*this, "Body/MultipleUpgradeButton/Caption");
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
}

void MaintainPopup::StartPopup()
{
    // Read before the rows are added, so that the first draw already has the stored multiplier.
    UpgradeCount = Model::StoredMultiple::MaintainUpgrade().Read();
    showMultiple();
    // With the flags down, the first press on a column sorts it largest first.
    ascentName = ascentWeaponLV = ascentDamage = ascentArmorLV = ascentHP = ascentCraft = false;
    m_dataLists.clear();
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        // Relies on the order of the State values: a land at UnderContruction or below gets no
        // row. The index is a land's, and getStoreType turns it into the store that stands there.
        if (lands.getLandState(i) > Model::Land::State::UnderContruction) {
            auto row = std::make_shared<MaintainCellData>(lands.getStoreType(i));
            // The list and the grid share the row object, which is what lets sortBy change rows in
            // place.
            m_dataLists.push_back(row);
            if (Grid != nullptr) {
                Grid->AddItem(row, true);
            }
        }
    }
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
    Model::TownPromotionLink->ShowBanner(true);
}

void MaintainPopup::ClosePopup()
{
    // A second call while the popup is closing must not run the base close or switch the banner
    // again.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    Model::TownPromotionLink->ShowBanner(false);
}

void MaintainPopup::showMultiple()
{
    HeroPopupKit::SetText(UpgradeMultipleLabel, Model::TextManager::Instance().Get("MultipleUpgrade", UpgradeCount));
}

void MaintainPopup::MultipleUpgradeButton()
{
    // Next steps on from the current value, so the new count has to be assigned before the caption
    // and the rows are redrawn.
    UpgradeCount = Model::StoredMultiple::MaintainUpgrade().Next(UpgradeCount);
    showMultiple();
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void MaintainPopup::setUpgradeCount(std::int32_t count)
{
    // An unchanged count needs no redraw of the rows.
    if (UpgradeCount == count) {
        return;
    }
    UpgradeCount = count;
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

// Compares row i with each later row and swaps when they are out of order, so position i is final
// after its inner loop. With 5, 9, 7 and the flag down, 5 and 9 swap to give 9, 5, 7, then 5 and 7
// swap to give 9, 7, 5. The flag then goes up, and the next press gives 5, 7, 9. Equal values stay
// put. Lists of no rows or one row skip the loops, but the flag still flips.
template <typename Value> void MaintainPopup::sortBy(bool& ascending, Value value)
{
    const std::size_t n = m_dataLists.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            MaintainCellData& a = *m_dataLists[i];
            MaintainCellData& b = *m_dataLists[j];
            // Read again for each pair, because an earlier swap may have put another store in row
            // i.
            const auto va = value(a);
            const auto vb = value(b);
            if (ascending ? va > vb : va < vb) {
                // Only the store types change places; the row objects keep their positions, so the
                // grid's order needs no change. The first type is saved because SetStore
                // overwrites it.
                const std::int32_t storeA = a.m_storeType;
                a.SetStore(b.m_storeType);
                b.SetStore(storeA);
            }
        }
    }
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
    ascending = !ascending;
}

void MaintainPopup::NameButton()
{
    sortBy(ascentName, [](const MaintainCellData& row) { return row.storeData->StoreName(); });
}

void MaintainPopup::WeaponLVButton()
{
    sortBy(ascentWeaponLV, [](const MaintainCellData& row) { return row.Status->WeaponLV.Value(); });
}

void MaintainPopup::DamageButton()
{
    // Ranks by the record the row holds at the moment, so the hero level chosen in a row affects
    // its place.
    sortBy(ascentDamage, [](const MaintainCellData& row) {
        return Model::HeroModel::Instance().getAccumulatedValue(Row::WeaponStat, *row.storeData, 1);
    });
}

void MaintainPopup::ArmorLVButton()
{
    sortBy(ascentArmorLV, [](const MaintainCellData& row) { return row.Status->ArmorLV.Value(); });
}

void MaintainPopup::HPButton()
{
    sortBy(ascentHP, [](const MaintainCellData& row) {
        return Model::HeroModel::Instance().getAccumulatedValue(Row::ArmorStat, *row.storeData, 1);
    });
}

void MaintainPopup::CraftmanshipButton()
{
    // Uses the store's default data rather than the row's current record, so the hero level shown
    // has no effect on this order.
    sortBy(ascentCraft, [](const MaintainCellData& row) {
        Model::HeroModel& heroes = Model::HeroModel::Instance();
        return heroes.getAccumulatedValue(Row::CraftmanshipStat, heroes.getDefaultData(row.m_storeType), 1);
    });
}

} // namespace View
