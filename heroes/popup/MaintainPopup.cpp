#include "heroes/popup/MaintainPopup.h"

#include <string>

#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/Translator.h"
#include "engine/Resources.h"
#include "engine/ui/Label.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/StoredMultiple.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/MaintainCell.h"
#include "heroes/popup/MaintainCellData.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/link/ITownPromotionLink.h"
#include "town/link/ITownShopLink.h"

namespace View {
namespace {

using Kit = PopupEnums::PopupType;
using Row = Model::ValorkeepDataRow;

constexpr int SheetWidth = 1240;
constexpr int SheetHeight = 660;
constexpr int RowWidth = 1180;
constexpr int RowHeight = 104;
constexpr float ListTop = 188;
constexpr float ListHeight = 480;
constexpr const char* CellPath = "Prefab/Popup/MaintainCell";

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, SheetWidth, SheetHeight, "MaintainTitle");
    auto& popup = root.AddComponent<MaintainPopup>();
    AddCloseButton(body, SheetWidth, SheetHeight, [&popup] { popup.ClosePopup(); });

    auto& multiple = AddButton(body, "MultipleUpgradeButton", BlueButton, -SheetWidth / 2.0f + 150,
        SheetHeight / 2.0f - 44, 220, 60, [&popup] { popup.MultipleUpgradeButton(); });
    CaptionOf(multiple).Owner().SetName("UpgradeMultipleLabel");

    struct Header {
        const char* name;
        const char* key;
        float x;
        int width;
        void (MaintainPopup::*press)();
    };
    const Header headers[] = {
        {"NameButton", "MaintainSortName", -400, 230, &MaintainPopup::NameButton},
        {"WeaponLVButton", "MaintainSortWeapon", -185, 120, &MaintainPopup::WeaponLVButton},
        {"DamageButton", "MaintainSortDamage", -50, 140, &MaintainPopup::DamageButton},
        {"ArmorLVButton", "MaintainSortArmor", 105, 120, &MaintainPopup::ArmorLVButton},
        {"HPButton", "MaintainSortHP", 240, 140, &MaintainPopup::HPButton},
        {"CraftmanshipButton", "MaintainSortCraft", 450, 240, &MaintainPopup::CraftmanshipButton},
    };
    for (const Header& header : headers) {
        auto press = header.press;
        auto& button = AddButton(body, header.name, "ui_header_tab", header.x, ListTop + 34, header.width, 48,
            [&popup, press] { (popup.*press)(); });
        UI::Label& caption = CaptionOf(button);
        caption.SetColour(Ink);
        caption.SetFontSize(24);
        caption.Owner().AddComponent<View::Translator>().TextKey = header.key;
    }

    AddList(body, CellPath, 0, ListTop, RowWidth + 10, static_cast<int>(ListHeight), RowWidth, RowHeight);
}

} // namespace

void MaintainPopup::RegisterTemplate()
{
    HeroPopupKit::RegisterCell(CellPath, MaintainCell::Build);
    HeroPopupKit::RegisterTemplate(Kit::MaintainPopup, build);
}

MaintainPopup* MaintainPopup::Open()
{
    return HeroPopupKit::Create<MaintainPopup>(Kit::MaintainPopup);
}

void MaintainPopup::InitializePopup()
{
    StandardSetup();
    UpgradeMultipleLabel = PopupPrefabs::FindLabel(Owner(), "UpgradeMultipleLabel");
    if (Engine::GameObject* holder = PopupPrefabs::FindChild(Owner(), "Grid")) {
        Grid = holder->GetComponent<QMViewController::UIReuseGrid>();
    }
}

void MaintainPopup::StartPopup()
{
    UpgradeCount = Model::StoredMultiple::MaintainUpgrade().Read();
    showMultiple();
    ascentName = ascentWeaponLV = ascentDamage = ascentArmorLV = ascentHP = ascentCraft = false;
    m_dataLists.clear();
    Model::LandStatus& lands = Model::LandStatus::Instance();
    for (int i = 0; i < lands.Count(); ++i) {
        if (lands.getLandState(i) > Model::Land::State::UnderContruction) {
            auto row = std::make_shared<MaintainCellData>(lands.getStoreType(i));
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
    UpgradeCount = Model::StoredMultiple::MaintainUpgrade().Next(UpgradeCount);
    showMultiple();
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

void MaintainPopup::setUpgradeCount(std::int32_t count)
{
    if (UpgradeCount == count) {
        return;
    }
    UpgradeCount = count;
    if (Grid != nullptr) {
        Grid->UpdateAllCellData();
    }
}

template <typename Value> void MaintainPopup::sortBy(bool& ascending, Value value)
{
    const std::size_t n = m_dataLists.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            MaintainCellData& a = *m_dataLists[i];
            MaintainCellData& b = *m_dataLists[j];
            const auto va = value(a);
            const auto vb = value(b);
            if (ascending ? va > vb : va < vb) {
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
    sortBy(ascentCraft, [](const MaintainCellData& row) {
        Model::HeroModel& heroes = Model::HeroModel::Instance();
        return heroes.getAccumulatedValue(Row::CraftmanshipStat, heroes.getDefaultData(row.m_storeType), 1);
    });
}

} // namespace View
