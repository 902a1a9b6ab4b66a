/*
 * Draws one store's row in the maintenance list and carries out its upgrades, repair and tier
 * browsing. The grid reuses rows, so UpdateData can hand a row another store at any time and
 * everything store-dependent is rewritten there. FixedUpdate then keeps the parts that change
 * without new data in step: the repair overlay, the upgrade buttons and the browse arrows.
 * LateUpdate passes the list's width to the grid. A row without data ignores presses and steps.
 */
#include "heroes/popup/MaintainCell.h"

#include <string>

#include "data/Land.h"
#include "data/LandStatus.h"
#include "data/StoreStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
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
#include "town/LandStoreModel.h"
#include "town/view/TownStrip.h"

namespace View {
namespace {

using Row = Model::ValorkeepDataRow;
using HeroPopupKit::Format;

Model::HeroModel& heroes()
{
    return Model::HeroModel::Instance();
}

} // namespace

void MaintainCell::RegisterTemplate(const std::string& path)
{
    Layout::Register(path, [](Engine::GameObject& root) {
        // The drag component sits on the row itself, beside the cell, so both belong to the same
        // object.
        root.AddComponent<QMViewController::UIReuseDragScrollView>();
        root.AddComponent<MaintainCell>();
    });
}

void MaintainCell::Awake()
{
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    // Binds a child of Row as a button and ties it to a member function. The click handler copies
    // the member pointer, since this helper is gone by the time of a click.
    const auto button = [this](const std::string& name, void (MaintainCell::*press)()) {
        auto& made = Bind<QMButton>(*this, "Row/" + name);
        made.AddOnClick([this, press] { (this->*press)(); });
        return &made;
    };
    const auto label = [this](const std::string& name) { return &Bind<UI::Label>(*this, "Row/" + name); };
    const auto picture = [this](const std::string& name) { return &Bind<UI::Sprite>(*this, "Row/" + name); };
    button("PortraitButton", &MaintainCell::ShowUpgradePopup);
    // The same node serves as the button and as the portrait picture.
    Portrait = picture("PortraitButton");
    PortraitRing = picture("PortraitButton/Ring");
    Name = label("Name");
    LeftButton = button("LeftButton", &MaintainCell::btnLeft);
    RightButton = button("RightButton", &MaintainCell::btnRight);
    WepaonLV = label("WeaponLV");
    Damage = label("WeaponStat");
    WeaponButton = button("WeaponButton", &MaintainCell::WeaponUpgrade);
    WeaponPrice = label("WeaponButton/Caption");
    // The arrows are kept as objects because they are only shown and hidden.
    WeaponUpArrow = &picture("WeaponUpArrow")->Owner();
    ArmorLV = label("ArmorLV");
    HP = label("ArmorStat");
    ArmorButton = button("ArmorButton", &MaintainCell::ArmorUpgrade);
    ArmorPrice = label("ArmorButton/Caption");
    ArmorUpArrow = &picture("ArmorUpArrow")->Owner();
    Craftmanship = label("CraftmanshipLevel");
    CraftmanButton = button("CraftmanButton", &MaintainCell::CraftmanshipUpgrade);
    CraftmanshipPrice = label("CraftmanButton/Caption");
    CraftmanshipUpArrow = &picture("CraftmanshipUpArrow")->Owner();
    StoreBroken = &button("StoreBroken", &MaintainCell::RepairStore)->Owner();
    RepairLabel = label("StoreBroken/Caption");
}

void MaintainCell::Start()
{
    HeroPopupKit::SetText(RepairLabel, Model::TextManager::Instance().Get("MaintainPopupStoreBroken"));
    // The grid is looked for on the parent and the clipping panel one level above it. Either may
    // stay null, and the code that uses them tests for that.
    if (Engine::Transform* parent = GetTransform().Parent()) {
        Grid = parent->Owner().GetComponent<QMViewController::UIReuseGrid>();
        if (Engine::Transform* list = parent->Parent()) {
            m_scrollPanel = list->Owner().GetComponent<UI::Panel>();
        }
    }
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
    // Data of another kind becomes null here, and the redraw below then returns without touching
    // the labels.
    m_data = std::dynamic_pointer_cast<MaintainCellData>(data);
    UpdateData();
}

// The land on which this store stands, or null when the store has no place in the town. Needs
// m_data.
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
    // Looked up once per redraw and kept, so FixedUpdate need not search the lands every step.
    m_curLand = land();
    const std::int32_t type = m_data->m_storeType;
    const Model::StoreStatus& store = *m_data->Status;
    // Two rows are in play. Name, damage and health come from the tier being browsed, while
    // craftsmanship and the prices come from the class's default row, so the left and right
    // buttons do not alter what an upgrade costs.
    const Row& shown = *m_data->storeData;
    const Row& base = heroes().getDefaultData(type);
    const std::int32_t count = MaintainPopup::UpgradeCount;

    SetText(Name, Format("{0}", {shown.StoreName()}));
    Name->SetColour(StoreGradeColour(shown.iHeroGrade));
    // The field is typed as a plain widget, so the cast finds out whether it can take a sprite
    // name.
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
    // A level of 12 worth 30 reads 12 (30%).
    SetText(Craftmanship,
        Format("{0} ({1}%)",
            {store.CraftmanshipLV.Value(), heroes().getAccumulatedValue(Row::CraftmanshipStat, base, 1)}));
    // Prices cover the whole batch of UpgradeCount levels, the same count that the button tests
    // and the upgrades themselves use. A batch price of 12500 is written 12,500.
    SetText(WeaponPrice, Format("{0:#,###}", {heroes().getAccumulatedValue(Row::WeaponPrice, base, count)}));
    SetText(ArmorPrice, Format("{0:#,###}", {heroes().getAccumulatedValue(Row::ArmorPrice, base, count)}));
    SetText(CraftmanshipPrice,
        store.CraftmanshipLV.Value() >= Model::HeroModel::MaxCraftmanshipLevel
            ? std::string("Max")
            : Format("{0:#,###}", {heroes().getAccumulatedValue(Row::CraftmanshipGold, base, count)}));
    // Forgets the last seen level, so the arrows are worked out again even when the row's new
    // store has the same level as the old one.
    storeLevelAsIKnow = -1;
    checkLeftRight();
}

// Shows both browse buttons once the store's level is above 0 and hides them at 0. The remembered
// level turns the repeated calls from FixedUpdate into a single comparison.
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
    // While the store is broken the overlay shows and the buttons keep their last state; they are
    // brought up to date on the first step after the repair.
    if (m_curLand != nullptr && m_curLand->getState() == Model::Land::State::BrokenStore) {
        HeroPopupKit::SetShown(StoreBroken, true);
    } else {
        HeroPopupKit::SetShown(StoreBroken, false);
        const std::int32_t type = m_data->m_storeType;
        const std::int32_t count = MaintainPopup::UpgradeCount;
        // Sets a button and its arrow to the same answer, touching the button only when that
        // answer changes.
        const auto follow = [](QMViewController::QMButton* button, Engine::GameObject* arrow, bool can) {
            if (button->IsButtonEnabled() != can) {
                button->SetEnable(can);
            }
            HeroPopupKit::SetShown(arrow, can);
        };
        // Asked every step because the answer can change without this row being redrawn, for
        // instance after an upgrade made in another row.
        follow(WeaponButton, WeaponUpArrow, heroes().canUpgradeWeapon(type, count));
        follow(ArmorButton, ArmorUpArrow, heroes().canUpgradeArmor(type, count));
        follow(CraftmanButton, CraftmanshipUpArrow, heroes().canUpgradeCraftmanship(type, count));
    }
    checkLeftRight();
}

void MaintainCell::LateUpdate()
{
    if (m_scrollPanel == nullptr) {
        return;
    }
    // The rows take the list window's width.
    const int width = static_cast<int>(m_scrollPanel->ClipSize().x);
    // Compared as whole pixels, so the grid's cell width is written only when the window really
    // changes size.
    if (width != m_width) {
        m_width = width;
        if (Grid != nullptr) {
            Grid->m_cellWidth = width;
        }
    }
}

void MaintainCell::afterUpgrade(bool upgraded)
{
    // A refused upgrade makes no sound and leaves the rows alone. A successful one refreshes
    // through the grid rather than through this row's own UpdateData.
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
        // The browsed tier is kept in the data object, not in the row, so it stays with the store
        // when the grid reuses this row. Stepping below the first tier wraps to the last.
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
    // Changing the state is enough for this row: the next FixedUpdate sees that the store is no
    // longer broken and hides the overlay. The town strip has to be told separately, and only if
    // there is one.
    m_curLand->setState(Model::Land::State::Store);
    if (TownStrip* strip = TownStrip::Instance()) {
        strip->ApplyAllStoreLooks();
    }
}

} // namespace View
