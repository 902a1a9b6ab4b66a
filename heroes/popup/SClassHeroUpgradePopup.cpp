/*
 * Draws one SS class at a time and opens or levels it. A press on a list row ends in Show, which
 * loads the class's stat and material holder; reset then writes the texts and prepareAnimation
 * places the heroes. The material counts are not written there but polled in LateUpdatePopup,
 * which redraws a slot when its count changes. m_type selects the class for nearly all of these
 * steps, so it is set before them. The condition popup reaches this sheet through m_instance to
 * bring the heroes back when it closes.
 */
#include "heroes/popup/SClassHeroUpgradePopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/view/QMButton.h"
#include "framework/view/UIReuseGrid.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/popup/HeroFigures.h"
#include "heroes/popup/SSClassHeroConditionPopup.h"
#include "heroes/popup/SSClassHeroPopupItemCell.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr const char* CellPath = "Prefab/Popup/SSClassHeroPopupItemCell";
// The heroes' own scales on their guides.
constexpr float HeroScale = 0.7f;
constexpr float MaterialScale = 0.5f;

Model::SSClassHeroModel& model()
{
    return Model::SSClassHeroModel::Instance();
}

} // namespace

void SClassHeroUpgradePopup::RegisterTemplate()
{
    SSClassHeroPopupItemCell::RegisterTemplate(CellPath);
    Layout::Register(PopupEnums::PopupPath(Type::SClassHeroUpgradePopup),
        [](Engine::GameObject& root) { root.AddComponent<SClassHeroUpgradePopup>(); });
    // HelpButton opens the condition popup from this sheet, so its template is registered along
    // with this one.
    SSClassHeroConditionPopup::RegisterTemplate();
}

SClassHeroUpgradePopup* SClassHeroUpgradePopup::Open()
{
    return HeroPopupKit::Create<SClassHeroUpgradePopup>(Type::SClassHeroUpgradePopup);
}

void SClassHeroUpgradePopup::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    Bind<QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    Grid = &Bind<QMViewController::UIReuseGrid>(*this, "Body/ScrollView/Grid");
    SSClassAnimPosition = &BindObject(*this, "Body/SSClassAnimPosition");
    UnknownImage = &BindObject(*this, "Body/UnknownImage");
    OpenedPanel = &BindObject(*this, "Body/OpenedPanel");
    ClosedPanel = &BindObject(*this, "Body/ClosedPanel");
    Toggle = &Bind<UI::Toggle>(*this, "Body/OpenedPanel/Toggle");
    SSClassName = &Bind<UI::Label>(*this, "Body/SSClassName");
    SSClassLevel = &Bind<UI::Label>(*this, "Body/LevelBadge/SSClassLevel");
    WeaponMaterial = &Bind<UI::Label>(*this, "Body/WeaponMaterial");
    ArmorMaterial = &Bind<UI::Label>(*this, "Body/ArmorMaterial");
    WeaponValue = &Bind<UI::Label>(*this, "Body/WeaponValue");
    ArmorValue = &Bind<UI::Label>(*this, "Body/ArmorValue");
    MaterialDesc = &Bind<UI::Label>(*this, "Body/MaterialDesc");
    SkillDesc = &Bind<UI::Label>(*this, "Body/SkillDesc");
    HeroDesc = &Bind<UI::Label>(*this, "Body/ClosedPanel/HeroDesc");
    LevelUpEffect = &Bind<UI::Label>(*this, "Body/LevelUpEffect");
    ButtonPanelNotMax = &BindObject(*this, "Body/ButtonPanelNotMax");
    const std::string purchase = "Body/ButtonPanelNotMax/PurchaseButton";
    Bind<QMButton>(*this, purchase).AddOnClick([this] { UpgradeButton(); });
    PurchaseButtonLabel = &Bind<UI::Label>(*this, purchase + "/Caption");
    ButtonProgress = &Bind<UI::Label>(*this, purchase + "/ButtonProgressBar/ButtonProgress");
    ButtonProgressBar.Frame = &Bind<UI::Sprite>(*this, purchase + "/ButtonProgressBar");
    ButtonProgressBar.Fill = &Bind<UI::Sprite>(*this, purchase + "/ButtonProgressBar/Fill");
    ButtonPanelMax = &BindObject(*this, "Body/ButtonPanelMax");
    auto& help = Bind<QMButton>(*this, "Body/ButtonPanelNotMax/HelpButtonObject");
    help.AddOnClick([this] { HelpButton(); });
    HelpButtonObject = &help.Owner();
    // The slot number appears in the slot's name and again in its children's names, so slot 1
    // binds "Body/OpenedPanel/MaterialSlot1/ProgressBar1/ProgressText1". Renaming a node in the
    // layout has to keep both numbers.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const std::string slot = "Body/OpenedPanel/MaterialSlot" + n;
        PositionGuides[i] = &BindObject(*this, slot + "/PositionGuide" + n);
        ProgressText[i] = &Bind<UI::Label>(*this, slot + "/ProgressBar" + n + "/ProgressText" + n);
        ProgressBar[i].Frame = &Bind<UI::Sprite>(*this, slot + "/ProgressBar" + n);
        ProgressBar[i].Fill = &Bind<UI::Sprite>(*this, slot + "/ProgressBar" + n + "/Fill");
    }
    // The switch shows the opposite of the lock: on means the class goes on collecting, so the
    // lock is stored as !on. A closed class has its switch hidden and stores nothing.
    Toggle->AddOnChange([this](bool on) {
        if (isOpen()) {
            Model::CommonStatus::Instance().LockSSClass(m_type, !on);
        }
    });
}

void SClassHeroUpgradePopup::StartPopup()
{
    // The sheet is published before the rows are added, so a row pressed later finds it through
    // Instance().
    m_instance = this;
    // ListRows is 9: positions 0 to 7 are classes and position 8 is the row for one still to come.
    for (int position = 0; position < ListRows; ++position) {
        Grid->AddItem(std::make_shared<SSClassHeroPopupItemCellData>(position), true);
    }
    Show(CurrentEnabledType);
}

bool SClassHeroUpgradePopup::isOpen() const
{
    // A class without a status row counts as closed, the same as one whose row is not opened.
    const Model::SSClassHeroStatus* status = Model::ZadaradeveStatus::Instance().getSSClassStatus(m_type);
    return status != nullptr && status->IsOpened();
}

// Loads everything the drawing steps read, in the order they need it. The stat and the material
// holder come first because reset and prepareAnimation use them without a null check. m_material
// is a borrowed pointer into the model, while m_stat and m_materials are owned here and replaced
// on each call.
void SClassHeroUpgradePopup::Show(std::int32_t type)
{
    m_type = type;
    auto holder = std::make_shared<Model::HeroStatHolder>(type);
    holder->LoadCurrentStatus();
    m_stat = Model::HeroStat::Load(holder);
    m_materials = m_stat->GetSSClassMaterials();
    m_material = &model().GetMaterialHolder(type);
    reset();
    prepareAnimation();
    // The rows compare themselves with CurrentEnabledType when drawn, so this redraw is what takes
    // the chosen look off the previous row.
    Grid->UpdateAllCellData();
}

void SClassHeroUpgradePopup::reset()
{
    Model::TextManager& texts = Model::TextManager::Instance();
    // Text keys count the classes from 0, so type 25 gives index 2 and the key "SSClassName2".
    const int index = m_type - 23;
    // No real count equals -1, so the next LateUpdatePopup redraws all three slots even when the
    // new class has the same counts as the last one.
    m_shownQuantity = {-1, -1, -1};
    // The brown colour opened here stays open across the three materials and is closed by the last
    // [-] added for the weapon and armour labels. With needs of 10 the text reads "X A(10) + B(10)
    // + C(10)", the bracketed numbers in red.
    std::string materials = "[3F2823]X ";
    for (int slot = 0; slot < 3; ++slot) {
        const auto store = static_cast<std::int32_t>(m_material->Material(slot));
        if (slot > 0) {
            materials += "+ ";
        }
        materials += Format("{0}[FF0000]({1})[-] ",
            {Model::HeroModel::Instance().getDefaultData(store).StoreName(), m_material->Needs(slot)});
    }
    HeroPopupKit::SetText(WeaponMaterial, Format("{0}{1}[-]", {materials, texts.Get("MaintainAtt")}));
    HeroPopupKit::SetText(ArmorMaterial, Format("{0}{1}[-]", {materials, texts.Get("MaintainHP")}));
    HeroPopupKit::SetText(WeaponValue, Format("[3F2823] → {0:#,###}[-]", {m_stat->Damage()}));
    HeroPopupKit::SetText(ArmorValue, Format("[3F2823] → {0:#,###}[-]", {m_stat->HP()}));
    const std::string name = texts.Get(Format("SSClassName{0}", {index}));
    HeroPopupKit::SetText(SSClassName, name);
    HeroPopupKit::SetText(MaterialDesc, texts.Get("MaterialsForSSClass", name));
    const bool open = isOpen();
    const Model::SSClassHeroStatus& status = *Model::ZadaradeveStatus::Instance().getSSClassStatus(m_type);
    HeroPopupKit::SetShown(&Toggle->Owner(), open);
    if (open) {
        // m_type already names the new class here, so a change handler run by this call would
        // store the same lock state that was just read.
        Toggle->SetValue(!Model::CommonStatus::Instance().SSClassLockState(m_type));
        // The stored level counts from 0, so a freshly opened class reads "Lv 1". That leaves "Lv
        // 0" for a closed one.
        HeroPopupKit::SetText(SSClassLevel, Format("Lv {0}", {status.Level.Value() + 1}));
        HeroPopupKit::SetText(PurchaseButtonLabel, texts.Get("RoadUpgrade2"));
    } else {
        HeroPopupKit::SetText(SSClassLevel, "Lv 0");
        HeroPopupKit::SetText(PurchaseButtonLabel, texts.Get("GoodsInfoBuy"));
    }
    HeroPopupKit::SetShown(OpenedPanel, open);
    HeroPopupKit::SetShown(ClosedPanel, !open);
    HeroPopupKit::SetShown(UnknownImage, !open);
    HeroPopupKit::SetText(SkillDesc, Model::HeroModel::Instance().GetSSClassBalance(m_type).SkillDesc());
    if (!open) {
        HeroPopupKit::SetText(HeroDesc, texts.Get(Format("SSClassDesc{0}", {index})));
    }
    updateEffect();
    setupButton();
}

// Puts the class hero and its three material heroes on their guides. It is needed when the class
// changes or is opened, but not after a level-up, because none of the looks depends on the SS
// level.
void SClassHeroUpgradePopup::prepareAnimation()
{
    // A closed class shows none of its heroes yet.
    if (!isOpen()) {
        SSClassAnim.Remove();
        for (PopupFigure& material : MaterialAnims) {
            material.Remove();
        }
        return;
    }
    SSClassAnim.Stand(*SSClassAnimPosition, HeroFigures::SSClass(m_type), {HeroScale});
    for (std::size_t slot = 0; slot < MaterialAnims.size(); ++slot) {
        const auto type = static_cast<std::int32_t>(m_material->Material(static_cast<int>(slot)));
        // The plain hero of the class, in its store's grade.
        const std::int32_t plain = 0;
        MaterialAnims[slot].Stand(*PositionGuides[slot],
            HeroFigures::Hero(Model::HeroModel::Instance().getDataLevel(type, plain)), {MaterialScale});
    }
}

// Shows the attack and HP effect of the current level, with the next level's value beside it when
// there is one. The next effect is asked for behind HasMoreLevel, so the tables are not read past
// the last level. A closed class shows its current values alone.
void SClassHeroUpgradePopup::updateEffect()
{
    const auto index = static_cast<std::size_t>(m_type - 23);
    const Model::CommonHeader& header = Model::CommonHeader::Instance();
    const auto& att = header.SSClassHeroATTBalances.at(index);
    const auto& hp = header.SSClassHeroHPBalances.at(index);
    const std::int32_t level = m_stat->Stat().SSClassLevel();
    Model::TextManager& texts = Model::TextManager::Instance();
    const std::int32_t a = att.GetEffect(level);
    const std::int32_t b = hp.GetEffect(level);
    if (isOpen() && model().HasMoreLevel(m_type)) {
        HeroPopupKit::SetText(LevelUpEffect,
            Format("[3F2823]{0} → [FF0000]{1}%[-]\n{2} → [FF0000]{3}%[-][-]",
                {texts.Get("CaptainGradeEffect1Max", a), att.GetEffect(level + 1),
                    texts.Get("CaptainGradeEffect2Max", b), hp.GetEffect(level + 1)}));
    } else {
        HeroPopupKit::SetText(LevelUpEffect,
            Format("[3F2823]{0}\n{1}[-]",
                {texts.Get("CaptainGradeEffect1Max", a), texts.Get("CaptainGradeEffect2Max", b)}));
    }
}

// Chooses between the panel for a finished class and the one with the price. At the last level it
// returns early, so no price is asked for a level that does not exist.
void SClassHeroUpgradePopup::setupButton()
{
    const bool more = model().HasMoreLevel(m_type);
    HeroPopupKit::SetShown(ButtonPanelMax, !more);
    HeroPopupKit::SetShown(ButtonPanelNotMax, more);
    HeroPopupKit::SetShown(HelpButtonObject, more);
    if (!more) {
        return;
    }
    const std::int64_t held = Model::CommonStatus::Instance().SoulStone.Value();
    const std::int64_t price = isOpen() ? model().UpgradePrice(m_type) : model().OpenPrice(m_type);
    HeroPopupKit::SetText(ButtonProgress, Format("[FF0000]{0}[-]/{1}", {held, price}));
    // The fill is hidden at zero stones. With 30 of 120 stones the text reads 30/120 and the bar
    // is given both numbers to work out its ratio.
    ButtonProgressBar.SetVisible(held >= 1);
    ButtonProgressBar.SetRatio(HeroPopupKit::BarRatio(held, price));
}

// One button serves both opening and levelling. The Can check runs before the Try, and when either
// one refuses, control falls through to the condition popup so the player sees what is lacking.
void SClassHeroUpgradePopup::UpgradeButton()
{
    if (isOpen()) {
        if (model().CanUpgrade(m_type) && model().TryUpgrade(m_type)) {
            // The holder inside m_stat keeps its own copy of the level, so it is raised by hand
            // and reloaded before reset draws the new damage, HP and effect.
            m_stat->Stat().SetSSClassLevel(m_stat->Stat().SSClassLevel() + 1);
            m_stat->Reload();
            reset();
            return;
        }
    } else if (model().CanOpen(m_type) && model().TryOpen(m_type)) {
        reset();
        // Opening is the moment the heroes first appear, so they are placed here; the levelling
        // branch above leaves them standing.
        prepareAnimation();
        return;
    }
    HelpButton();
}

void SClassHeroUpgradePopup::HelpButton()
{
    if (!model().HasMoreLevel(m_type)) {
        return;
    }
    // The heroes are hidden once the condition popup really exists. If creating it failed, nothing
    // would call ShowAnimatinos(true) later and they would stay hidden.
    if (SSClassHeroConditionPopup::Show(m_type) != nullptr) {
        ShowAnimatinos(false);
    }
}

void SClassHeroUpgradePopup::ShowAnimatinos(bool shown)
{
    SSClassAnim.SetShown(shown);
    // The switch comes back for an open class alone, so closing the condition popup over a closed
    // class does not reveal it.
    HeroPopupKit::SetShown(&Toggle->Owner(), shown && isOpen());
    for (const PopupFigure& material : MaterialAnims) {
        material.SetShown(shown);
    }
}

// Polls the counts and rewrites a slot when its number differs from the one drawn, which spares
// the text formatting on the other updates. Before the first Show there is no holder, and a closed
// class has its panel hidden, so both cases leave early.
void SClassHeroUpgradePopup::LateUpdatePopup()
{
    if (m_material == nullptr || !isOpen()) {
        return;
    }
    for (std::size_t slot = 0; slot < 3; ++slot) {
        const int i = static_cast<int>(slot);
        const std::int32_t count = m_material->Quantity(i);
        if (count == m_shownQuantity[slot]) {
            continue;
        }
        m_shownQuantity[slot] = count;
        HeroPopupKit::SetText(ProgressText[slot], Format("[FF0000]{0}[-]/{1}", {count, m_material->Needs(i)}));
        ProgressBar[slot].SetVisible(count > 0);
        ProgressBar[slot].SetRatio(HeroPopupKit::BarRatio(count, m_material->Needs(i)));
    }
}

void SClassHeroUpgradePopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // Cleared at once, so a row press or a closing condition popup no longer reaches a sheet on
    // its way out. OnDestroy covers a sheet destroyed without this call.
    m_instance = nullptr;
}

void SClassHeroUpgradePopup::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
