#include "heroes/popup/MaintainCell.h"

#include <string>

#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseDragScrollView.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/MaintainCellData.h"
#include "heroes/popup/MaintainPopup.h"
#include "heroes/popup/StoreGradeColour.h"
#include "heroes/popup/StoreUpgradePopup.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/PopupPrefabs.h"
#include "town/LandStoreModel.h"
#include "town/view/TownStrip.h"

namespace View {
namespace {

using Row = Model::ValorkeepDataRow;
using HeroPopupKit::Format;

constexpr int Width = 1180;
constexpr int Height = 100;
// The centres of the weapon, armour and craftsmanship columns.
constexpr float WeaponColumn = -120;
constexpr float ArmorColumn = 170;
constexpr float CraftColumn = 450;

Model::HeroModel& heroes()
{
    return Model::HeroModel::Instance();
}

} // namespace

void MaintainCell::Build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    // The grid lays its cells out from their top edges; the row's parts hang below that edge.
    auto& area = root.AddComponent<UI::Widget>();
    area.SetDimensions(Width, Height + 4);
    area.SetPivot({0.5f, 1.0f});
    root.AddComponent<QMViewController::UIReuseDragScrollView>();
    auto& cell = root.AddComponent<MaintainCell>();
    Engine::GameObject& row = PopupPrefabs::Child(root, "Row");
    row.GetTransform().SetLocalPosition({0, -(Height + 4) / 2.0f, 0});
    AddSprite(row, "Background", RowSprite, 0, 0, Width, Height, 2);

    auto& portrait
        = AddButton(row, "PortraitButton", "ui_hero_portrait_0", -535, 0, 84, 84, [&cell] { cell.ShowUpgradePopup(); });
    CaptionOf(portrait).Owner().SetActive(false);
    cell.Portrait = portrait.Owner().GetComponent<UI::Widget>();
    cell.PortraitRing = &AddSprite(portrait.Owner(), "Ring", TierRing(0), 0, 0, 92, 92, 5);
    cell.Name = &AddText(row, "Name", 28, Ink, -400, 20, 200);
    cell.LeftButton = &AddButton(row, "LeftButton", "ui_arrow_left", -462, -24, 44, 44, [&cell] { cell.btnLeft(); });
    cell.RightButton
        = &AddButton(row, "RightButton", "ui_arrow_right", -338, -24, 44, 44, [&cell] { cell.btnRight(); });

    struct Column {
        float x;
        const char* icon;
        const char* stem;
        UI::Label** level;
        UI::Label** stat;
        UI::Label** price;
        QMViewController::QMButton** button;
        Engine::GameObject** arrow;
        void (MaintainCell::*press)();
    };
    const Column columns[] = {
        {WeaponColumn, "ui_heroupgrade_weapon", "Weapon", &cell.WepaonLV, &cell.Damage, &cell.WeaponPrice,
            &cell.WeaponButton, &cell.WeaponUpArrow, &MaintainCell::WeaponUpgrade},
        {ArmorColumn, "ui_heroupgrade_armor", "Armor", &cell.ArmorLV, &cell.HP, &cell.ArmorPrice, &cell.ArmorButton,
            &cell.ArmorUpArrow, &MaintainCell::ArmorUpgrade},
        {CraftColumn, "ui_heroupgrade_craft", "Craftmanship", &cell.Craftmanship, nullptr, &cell.CraftmanshipPrice,
            &cell.CraftmanButton, &cell.CraftmanshipUpArrow, &MaintainCell::CraftmanshipUpgrade},
    };
    for (const Column& column : columns) {
        const std::string stem = column.stem;
        AddSprite(row, stem + "Image", column.icon, column.x - 112, 22, 44, 44, 4);
        if (column.stat != nullptr) {
            *column.level = &AddText(row, stem + "LV", 26, Ink, column.x - 60, 22, 64);
            *column.stat = &AddText(row, stem + "Stat", 26, Ink, column.x + 55, 22, 150);
        } else {
            *column.level = &AddText(row, stem + "Level", 26, Ink, column.x + 10, 22, 190);
        }
        auto press = column.press;
        *column.button = &AddButton(
            row, stem + "Button", GreenButton, column.x, -22, 220, 52, [&cell, press] { (cell.*press)(); }, GoldIcon);
        *column.price = &CaptionOf(**column.button);
        *column.arrow = &AddSprite(row, stem + "UpArrow", UpArrow, column.x + 126, -22, 26, 34, 6).Owner();
    }
    // The row names its labels as the sheet does.
    cell.WeaponButton->Owner().SetName("WeaponButton");
    cell.ArmorButton->Owner().SetName("ArmorButton");
    cell.CraftmanButton->Owner().SetName("CraftmanButton");

    auto& broken = AddButton(row, "StoreBroken", "ui_broken_overlay", 150, 0, 900, 92, [&cell] { cell.RepairStore(); });
    cell.StoreBroken = &broken.Owner();
    // Over everything else on the row.
    cell.StoreBroken->GetComponent<UI::Sprite>()->SetDepth(20);
    cell.RepairLabel = &CaptionOf(broken);
    cell.RepairLabel->SetFontSize(30);
    cell.RepairLabel->SetDepth(21);
    cell.StoreBroken->SetActive(false);
}

void MaintainCell::Start()
{
    HeroPopupKit::SetText(RepairLabel, Model::TextManager::Instance().Get("MaintainPopupStoreBroken"));
    if (Engine::Transform* parent = GetTransform().Parent()) {
        Grid = parent->Owner().GetComponent<QMViewController::UIReuseGrid>();
        if (Engine::Transform* list = parent->Parent()) {
            m_scrollPanel = list->Owner().GetComponent<UI::Panel>();
        }
    }
    m_widget = Owner().GetComponent<UI::Widget>();
}

QMViewController::IReuseCellData* MaintainCell::Data() const
{
    return m_data.get();
}

void MaintainCell::Clear()
{
    m_data.reset();
}

void MaintainCell::UpdateData(std::shared_ptr<QMViewController::IReuseCellData> data)
{
    m_data = std::dynamic_pointer_cast<MaintainCellData>(data);
    UpdateData();
}

Model::Land* MaintainCell::land() const
{
    Model::LandStatus& lands = Model::LandStatus::Instance();
    const int index = lands.FindStoreIndex(m_data->m_storeType);
    return index >= 0 ? &lands.getLand(index) : nullptr;
}

void MaintainCell::UpdateData()
{
    using HeroPopupKit::SetText;
    if (m_data == nullptr || m_data->Status == nullptr) {
        return;
    }
    m_curLand = land();
    const std::int32_t type = m_data->m_storeType;
    const Model::StoreStatus& store = *m_data->Status;
    const Row& shown = *m_data->storeData;
    const Row& base = heroes().getDefaultData(type);
    const std::int32_t count = MaintainPopup::UpgradeCount;

    SetText(Name, Format("{0}", {shown.StoreName()}));
    Name->SetColour(StoreGradeColour(shown.iHeroGrade));
    if (auto* portrait = dynamic_cast<UI::Sprite*>(Portrait)) {
        portrait->SetSpriteName(HeroPopupKit::Portrait(type));
    }
    if (auto* ring = dynamic_cast<UI::Sprite*>(PortraitRing)) {
        ring->SetSpriteName(HeroPopupKit::TierRing(m_data->m_curLevel));
    }
    SetText(WepaonLV, Format("{0}", {store.WeaponLV.Value()}));
    SetText(Damage, Format("{0}", {heroes().getAccumulatedValue(Row::WeaponStat, shown, 1)}));
    SetText(ArmorLV, Format("{0}", {store.ArmorLV.Value()}));
    SetText(HP, Format("{0}", {heroes().getAccumulatedValue(Row::ArmorStat, shown, 1)}));
    SetText(Craftmanship,
        Format("{0} ({1}%)",
            {store.CraftmanshipLV.Value(), heroes().getAccumulatedValue(Row::CraftmanshipStat, base, 1)}));
    SetText(WeaponPrice, Format("{0:#,###}", {heroes().getAccumulatedValue(Row::WeaponPrice, base, count)}));
    SetText(ArmorPrice, Format("{0:#,###}", {heroes().getAccumulatedValue(Row::ArmorPrice, base, count)}));
    SetText(CraftmanshipPrice,
        store.CraftmanshipLV.Value() >= Model::HeroModel::MaxCraftmanshipLevel
            ? std::string("Max")
            : Format("{0:#,###}", {heroes().getAccumulatedValue(Row::CraftmanshipGold, base, count)}));
    storeLevelAsIKnow = -1;
    checkLeftRight();
}

void MaintainCell::checkLeftRight()
{
    const int level = Model::LandStoreModel::Instance().StoreLevel(m_data->m_storeType);
    if (level == storeLevelAsIKnow) {
        return;
    }
    storeLevelAsIKnow = level;
    HeroPopupKit::SetShown(&LeftButton->Owner(), level > 0);
    HeroPopupKit::SetShown(&RightButton->Owner(), level > 0);
}

void MaintainCell::FixedUpdate()
{
    if (m_data == nullptr || m_data->Status == nullptr) {
        return;
    }
    if (m_curLand != nullptr && m_curLand->getState() == Model::Land::State::BrokenStore) {
        HeroPopupKit::SetShown(StoreBroken, true);
    } else {
        HeroPopupKit::SetShown(StoreBroken, false);
        const std::int32_t type = m_data->m_storeType;
        const std::int32_t count = MaintainPopup::UpgradeCount;
        const auto follow = [](QMViewController::QMButton* button, Engine::GameObject* arrow, bool can) {
            if (button->IsButtonEnabled() != can) {
                button->SetEnable(can);
            }
            HeroPopupKit::SetShown(arrow, can);
        };
        follow(WeaponButton, WeaponUpArrow, heroes().canUpgradeWeapon(type, count));
        follow(ArmorButton, ArmorUpArrow, heroes().canUpgradeArmor(type, count));
        follow(CraftmanButton, CraftmanshipUpArrow, heroes().canUpgradeCraftmanship(type, count));
    }
    checkLeftRight();
}

void MaintainCell::LateUpdate()
{
    if (m_scrollPanel == nullptr || m_widget == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_scrollPanel->ClipSize().x);
    if (width != m_widget->Width()) {
        m_widget->SetWidth(width);
        if (Grid != nullptr) {
            Grid->m_cellWidth = width;
        }
    }
}

void MaintainCell::afterUpgrade(bool upgraded)
{
    if (!upgraded) {
        return;
    }
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    if (Grid != nullptr) {
        Grid->UpdateAllCellBound();
    }
}

void MaintainCell::WeaponUpgrade()
{
    if (m_data != nullptr) {
        afterUpgrade(heroes().tryUpgradeWeapon(m_data->m_storeType, MaintainPopup::UpgradeCount));
    }
}

void MaintainCell::ArmorUpgrade()
{
    if (m_data != nullptr) {
        afterUpgrade(heroes().tryUpgradeArmor(m_data->m_storeType, MaintainPopup::UpgradeCount));
    }
}

void MaintainCell::CraftmanshipUpgrade()
{
    if (m_data != nullptr) {
        afterUpgrade(heroes().tryUpgradeCraftmanship(m_data->m_storeType, MaintainPopup::UpgradeCount));
    }
}

void MaintainCell::btnLeft()
{
    if (m_data != nullptr) {
        m_data->ChangeLevel(-1);
        UpdateData();
    }
}

void MaintainCell::btnRight()
{
    if (m_data != nullptr) {
        m_data->ChangeLevel(1);
        UpdateData();
    }
}

void MaintainCell::ShowUpgradePopup()
{
    if (m_data != nullptr) {
        StoreUpgradePopup::Show(m_data->m_storeType, 0, false);
    }
}

void MaintainCell::RepairStore()
{
    if (m_data == nullptr || m_curLand == nullptr) {
        return;
    }
    m_curLand->setState(Model::Land::State::Store);
    if (TownStrip* strip = TownStrip::Instance()) {
        strip->ApplyAllStoreLooks();
    }
}

} // namespace View
