#include "heroes/popup/SClassHeroUpgradePopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/HeroSSClassDataFile.h"
#include "data/text/TextManager.h"
#include "data/view/Translator.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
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
#include "shell/popup/PopupPrefabs.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

constexpr int Width = 1300;
constexpr int Height = 700;
constexpr float ListX = -505;
constexpr float ListTop = 250;
constexpr float ListHeight = 576;
constexpr float HeroX = -170;
constexpr float InfoLeft = 30;
constexpr float InfoX = 330;
constexpr const char* CellPath = "Prefab/Popup/SSClassHeroPopupItemCell";
constexpr std::array<float, 3> MaterialX{160, 330, 500};
constexpr float HeroFeet = -24;
constexpr float HeroGuideScale = 1.6f;
// The heroes' own scales on their guides.
constexpr float HeroScale = 0.7f;
constexpr float MaterialScale = 0.5f;
// Above the material's bar, below the line that names the materials.
constexpr float MaterialFeet = -52;
constexpr float MaterialGuideScale = 1.4f;

Model::SSClassHeroModel& model()
{
    return Model::SSClassHeroModel::Instance();
}

UI::Label& leftText(Engine::GameObject& parent, const std::string& name, int size, float left, float y, int width)
{
    return HeroPopupKit::AddText(
        parent, name, size, HeroPopupKit::Ink, left + width / 2.0f, y, width, UI::Label::Alignment::Left);
}

void build(Engine::GameObject& root)
{
    using namespace HeroPopupKit;
    Engine::GameObject& body = MakeSheet(root, Width, Height, "SSClassTitle");
    auto& popup = root.AddComponent<SClassHeroUpgradePopup>();
    AddCloseButton(body, Width, Height, [&popup] { popup.ClosePopup(); });

    // The list of classes.
    AddList(body, CellPath, ListX, ListTop, 250, static_cast<int>(ListHeight), 240, 64);

    // The chosen class.
    AddText(body, "SSClassName", 34, Ink, HeroX, 250, 330);
    AddSprite(body, "PortraitPanel", "ui_portrait_panel", HeroX, 86, 250, 250, 2);
    // The heroes' feet; the guides' scales size them for their places.
    Engine::GameObject& hero = PopupPrefabs::Child(body, "SSClassAnimPosition", {HeroX, HeroFeet, 0});
    hero.GetTransform().SetLocalScale({HeroGuideScale, HeroGuideScale, 1});
    AddSprite(body, "UnknownImage", "ui_unkown_unique_hero", HeroX, 86, 210, 210, 4);
    Engine::GameObject& level = AddSprite(body, "LevelBadge", "ui_level_badge", HeroX, -56, 160, 50, 6).Owner();
    AddText(level, "SSClassLevel", 26, Caption, 0, 1, 150).SetDepth(8);

    Engine::GameObject& opened = PopupPrefabs::Child(body, "OpenedPanel");
    Engine::GameObject& lock = AddSprite(opened, "Toggle", "ui_toggle_bg", HeroX - 80, -110, 90, 44, 4).Owner();
    lock.AddComponent<UI::BoxCollider>().SetSize({90, 44});
    auto& toggle = lock.AddComponent<UI::Toggle>();
    toggle.SetCheck(&AddSprite(lock, "Check", "ui_toggle_check", 0, 0, 90, 44, 5));
    toggle.SetOptionCanBeNone(true);
    AddKeyText(opened, "LockLabel", "SSClassLock", 22, Ink, HeroX + 50, -110, 160);
    for (std::size_t i = 0; i < MaterialX.size(); ++i) {
        const std::string n = std::to_string(i);
        Engine::GameObject& slot = PopupPrefabs::Child(opened, "MaterialSlot" + n, {MaterialX[i], 160, 0});
        Engine::GameObject& guide = PopupPrefabs::Child(slot, "PositionGuide" + n, {0, MaterialFeet, 0});
        guide.GetTransform().SetLocalScale({MaterialGuideScale, MaterialGuideScale, 1});
        Bar bar = AddBar(slot, "ProgressBar" + n, 0, -72, 140, 26);
        AddText(bar.Frame->Owner(), "ProgressText" + n, 18, Caption, 0, 1, 130).SetDepth(8);
    }
    Engine::GameObject& closed = PopupPrefabs::Child(body, "ClosedPanel");
    AddText(closed, "HeroDesc", 22, Ink, InfoX, 190, 560, UI::Label::Alignment::Center, true);

    AddText(body, "MaterialDesc", 22, Muted, InfoX, 258, 580);
    leftText(body, "WeaponMaterial", 18, InfoLeft, 36, 470);
    leftText(body, "WeaponValue", 22, InfoLeft + 470, 36, 140);
    leftText(body, "ArmorMaterial", 18, InfoLeft, 2, 470);
    leftText(body, "ArmorValue", 22, InfoLeft + 470, 2, 140);
    AddSprite(body, "EffectBack", "ui_upgrade_row", InfoX, -64, 600, 84, 2);
    UI::Label& effect = AddText(body, "LevelUpEffect", 22, Ink, InfoX, -64, 560, UI::Label::Alignment::Center, true);
    effect.SetDepth(6);
    UI::Label& skill = AddText(body, "SkillDesc", 20, Ink, InfoX, -118, 580, UI::Label::Alignment::Center, true);
    skill.SetPivot({0.5f, 1.0f});

    Engine::GameObject& notMax = PopupPrefabs::Child(body, "ButtonPanelNotMax");
    auto& buy = AddButton(
        notMax, "PurchaseButton", "ui_button_tier_soul", 440, -268, 300, 104, [&popup] { popup.UpgradeButton(); });
    UI::Label& caption = CaptionOf(buy);
    caption.Owner().SetName("PurchaseButtonLabel");
    caption.GetTransform().SetLocalPosition({0, 22, 0});
    caption.SetFontSize(30);
    AddSprite(buy.Owner(), "SoulStoneIcon", SoulStoneIcon, -112, -22, 36, 36, 7);
    Bar progress = AddBar(buy.Owner(), "ButtonProgressBar", 16, -22, 210, 28);
    AddText(progress.Frame->Owner(), "ButtonProgress", 19, Caption, 0, 1, 200).SetDepth(8);
    AddButton(notMax, "HelpButtonObject", "ui_help_button", 250, -268, 64, 64, [&popup] { popup.HelpButton(); });
    Engine::GameObject& max = PopupPrefabs::Child(body, "ButtonPanelMax");
    max.GetTransform().SetLocalPosition({440, -268, 0});
    AddSprite(max, "MaxPlate", "ui_level_badge", 0, 0, 260, 80, 4);
    AddText(max, "MaxLabel", 40, Caption, 0, 2, 240).SetText("[FF0000]MAX[-]");
}

UI::Label* label(Engine::GameObject& root, const std::string& name)
{
    return PopupPrefabs::FindLabel(root, name);
}

Engine::GameObject* child(Engine::GameObject& root, const std::string& name)
{
    return PopupPrefabs::FindChild(root, name);
}

} // namespace

void SClassHeroUpgradePopup::RegisterTemplate()
{
    SSClassHeroPopupItemCell::RegisterTemplate(CellPath);
    HeroPopupKit::RegisterTemplate(Type::SClassHeroUpgradePopup, build);
    SSClassHeroConditionPopup::RegisterTemplate();
}

SClassHeroUpgradePopup* SClassHeroUpgradePopup::Open()
{
    return HeroPopupKit::Create<SClassHeroUpgradePopup>(Type::SClassHeroUpgradePopup);
}

void SClassHeroUpgradePopup::InitializePopup()
{
    StandardSetup();
    Engine::GameObject& root = Owner();
    Grid = child(root, "Grid")->GetComponent<QMViewController::UIReuseGrid>();
    SSClassAnimPosition = child(root, "SSClassAnimPosition");
    UnknownImage = child(root, "UnknownImage");
    OpenedPanel = child(root, "OpenedPanel");
    ClosedPanel = child(root, "ClosedPanel");
    Toggle = child(root, "Toggle")->GetComponent<UI::Toggle>();
    SSClassName = label(root, "SSClassName");
    SSClassLevel = label(root, "SSClassLevel");
    WeaponMaterial = label(root, "WeaponMaterial");
    ArmorMaterial = label(root, "ArmorMaterial");
    WeaponValue = label(root, "WeaponValue");
    ArmorValue = label(root, "ArmorValue");
    MaterialDesc = label(root, "MaterialDesc");
    SkillDesc = label(root, "SkillDesc");
    HeroDesc = label(root, "HeroDesc");
    LevelUpEffect = label(root, "LevelUpEffect");
    PurchaseButtonLabel = label(root, "PurchaseButtonLabel");
    ButtonProgress = label(root, "ButtonProgress");
    ButtonProgressBar.Frame = child(root, "ButtonProgressBarFrame")->GetComponent<UI::Sprite>();
    ButtonProgressBar.Fill = child(root, "ButtonProgressBar")->GetComponent<UI::Sprite>();
    ButtonPanelMax = child(root, "ButtonPanelMax");
    ButtonPanelNotMax = child(root, "ButtonPanelNotMax");
    HelpButtonObject = child(root, "HelpButtonObject");
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        Engine::GameObject& slot = *child(root, "MaterialSlot" + n);
        PositionGuides[i] = child(slot, "PositionGuide" + n);
        ProgressText[i] = label(slot, "ProgressText" + n);
        ProgressBar[i].Frame = child(slot, "ProgressBar" + n + "Frame")->GetComponent<UI::Sprite>();
        ProgressBar[i].Fill = child(slot, "ProgressBar" + n)->GetComponent<UI::Sprite>();
    }
    Toggle->AddOnChange([this](bool on) {
        if (isOpen()) {
            Model::CommonStatus::Instance().LockSSClass(m_type, !on);
        }
    });
}

void SClassHeroUpgradePopup::StartPopup()
{
    m_instance = this;
    for (int position = 0; position < ListRows; ++position) {
        Grid->AddItem(std::make_shared<SSClassHeroPopupItemCellData>(position), true);
    }
    Show(CurrentEnabledType);
}

bool SClassHeroUpgradePopup::isOpen() const
{
    const Model::SSClassHeroStatus* status = Model::ZadaradeveStatus::Instance().getSSClassStatus(m_type);
    return status != nullptr && status->IsOpened();
}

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
    Grid->UpdateAllCellData();
}

void SClassHeroUpgradePopup::reset()
{
    Model::TextManager& texts = Model::TextManager::Instance();
    const int index = m_type - 23;
    m_shownQuantity = {-1, -1, -1};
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
        Toggle->SetValue(!Model::CommonStatus::Instance().SSClassLockState(m_type));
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
    ButtonProgressBar.SetVisible(held >= 1);
    ButtonProgressBar.SetRatio(HeroPopupKit::BarRatio(held, price));
}

void SClassHeroUpgradePopup::UpgradeButton()
{
    if (isOpen()) {
        if (model().CanUpgrade(m_type) && model().TryUpgrade(m_type)) {
            m_stat->Stat().SetSSClassLevel(m_stat->Stat().SSClassLevel() + 1);
            m_stat->Reload();
            reset();
            return;
        }
    } else if (model().CanOpen(m_type) && model().TryOpen(m_type)) {
        reset();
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
    if (SSClassHeroConditionPopup::Show(m_type) != nullptr) {
        ShowAnimatinos(false);
    }
}

void SClassHeroUpgradePopup::ShowAnimatinos(bool shown)
{
    SSClassAnim.SetShown(shown);
    HeroPopupKit::SetShown(&Toggle->Owner(), shown && isOpen());
    for (const PopupFigure& material : MaterialAnims) {
        material.SetShown(shown);
    }
}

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
    m_instance = nullptr;
}

void SClassHeroUpgradePopup::OnDestroy()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
