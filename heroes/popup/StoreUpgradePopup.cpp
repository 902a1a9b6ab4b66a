/*
 * Shows one store's hero on three pages, 0 for the plain hero, 1 for the enhanced and 2 for the
 * unique one, and carries out the upgrades offered there. prepareStatPairs computes a current and
 * a next stat for each page, and the update methods draw from the pair of curPage, so an upgrade
 * rebuilds the pairs before it redraws. LateUpdatePopup watches for levels that change from
 * elsewhere. The store index is static and shared by the whole class, while the page and the
 * over-shop flag belong to the open sheet.
 */
#include "heroes/popup/StoreUpgradePopup.h"

#include <string>

#include "data/CommonHeader.h"
#include "data/CommonStatus.h"
#include "data/Rune.h"
#include "data/StoreStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/model/SecValueIntLevelTuner.h"
#include "framework/view/QMButton.h"
#include "heroes/CoinResearchModel.h"
#include "heroes/HeroModel.h"
#include "heroes/HeroStat.h"
#include "heroes/HeroStatHolder.h"
#include "heroes/RuneModel.h"
#include "heroes/link/IHeroPopupEffectsLink.h"
#include "heroes/link/IHeroShopLink.h"
#include "heroes/popup/EnhancedHeroUpgradeButton.h"
#include "heroes/popup/EquipmentUpgradePopup.h"
#include "heroes/popup/HeroFigures.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/UniqueheroUpgradeButton.h"
#include "platform/text/StringFormat.h"
#include "shell/popup/YesOrNoPopup.h"
#include "town/LandStoreModel.h"
#include "town/link/ITownShopLink.h"
#include "town/panel/ControllPanel.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Row = Model::ValorkeepDataRow;
using Type = PopupEnums::PopupType;

// The heroes' own scale on the guide.
constexpr float HeroScale = 0.7f;

Model::HeroModel& heroes()
{
    return Model::HeroModel::Instance();
}

Model::StoreStatus& store(std::int32_t type)
{
    return Model::ZadaradeveStatus::Instance().getStatus(type);
}

} // namespace

void StoreUpgradePopup::RegisterTemplate()
{
    // The town panel asks for the first kind for a store of grade 0; both are this sheet.
    const std::string file = PopupEnums::PopupPath(Type::StoreUpgradePopup);
    // Both kinds are registered under their own path but are given the same layout file.
    for (const Type type : {Type::StoreUpgradePopup, Type::StoreUpgradePopup2}) {
        Layout::Register(
            PopupEnums::PopupPath(type), [](Engine::GameObject& root) { root.AddComponent<StoreUpgradePopup>(); },
            file);
    }
}

StoreUpgradePopup* StoreUpgradePopup::Show(std::int32_t type, int page, bool isOverShop)
{
    // The store is set before the popup is created and stays set even when creation fails. The
    // page and the flag need the object, so they follow, and StartPopup, which reads them, has to
    // run after this.
    m_curStoreIndex = type;
    auto* popup = HeroPopupKit::Create<StoreUpgradePopup>(Type::StoreUpgradePopup2);
    if (popup != nullptr) {
        popup->m_bIsOverShop = isOverShop;
        popup->curPage = page;
    }
    return popup;
}

void StoreUpgradePopup::InitializePopup()
{
    StandardSetup();
    using QMViewController::QMButton;
    using UI::Layout::Bind;
    using UI::Layout::BindObject;
    // Both helpers add the "Body/" prefix, so the paths below are relative to it. BlackPanel sits
    // outside Body and is bound directly.
    const auto label = [this](const std::string& path) { return &Bind<UI::Label>(*this, "Body/" + path); };
    const auto button = [this](const std::string& path, void (StoreUpgradePopup::*press)()) {
        auto& made = Bind<QMButton>(*this, "Body/" + path);
        made.AddOnClick([this, press] { (this->*press)(); });
        return &made;
    };
    CloseButton = &button("CloseButton", &StoreUpgradePopup::ClosePopup)->Owner();
    button("LeftButton", &StoreUpgradePopup::LeftButton);
    button("RightButton", &StoreUpgradePopup::RightButton);
    Title = label("Title");
    WeaponLv = label("WeaponLv");
    WeaponEffect = label("WeaponEffect");
    WeaponEffectNext = label("WeaponEffectNext");
    ArmorLv = label("ArmorLv");
    ArmorEffect = label("ArmorEffect");
    ArmorEffectNext = label("ArmorEffectNext");
    LevelLv = label("LevelLv");
    LevelEffect = label("LevelEffect");
    GoldProfit = label("GoldProfit");
    FameProfit = label("FameProfit");
    PieceProgress = label("PieceProgress");
    CharacterDescription1 = label("CharacterDescription1");
    CharacterDescription2 = label("CharacterDescription2");
    CharacterDescription3 = label("CharacterDescription3");
    EnhancedUpgradeLevel = label("GemUpgradePanel/EnhancedUpgradeLevel");
    WeaponUpButton = button("WeaponUpButton", &StoreUpgradePopup::UpgradeWeapon);
    ArmorUpButton = button("ArmorUpButton", &StoreUpgradePopup::UpgradeArmor);
    CraftmanUpButton = button("CraftmanUpButton", &StoreUpgradePopup::UpgradeCraftmanship);
    WeaponPrice = label("WeaponUpButton/Caption");
    ArmorPrice = label("ArmorUpButton/Caption");
    LevelPrice = label("CraftmanUpButton/Caption");
    // For these buttons the owning object is kept and not the button, because later code shows or
    // hides them and does not enable or disable them.
    EquipWeaponUpButton = &button("EquipWeaponUpButton", &StoreUpgradePopup::EquipmentWeaponUpgrade)->Owner();
    EquipArmorUpButton = &button("EquipArmorUpButton", &StoreUpgradePopup::EquipmentArmorUpgrade)->Owner();
    EquipWeaponUpButtonLabel = label("EquipWeaponUpButton/Caption");
    EquipArmorUpButtonLabel = label("EquipArmorUpButton/Caption");
    BottomPurchaseButton = &button("BottomPurchaseButton", &StoreUpgradePopup::PurchaseButton)->Owner();
    Grade = &Bind<UI::Sprite>(*this, "Body/Grade");
    GradeLevelIcon = &Bind<UI::Sprite>(*this, "Body/GradeLevelIcon");
    ProgressBarFrame = &BindObject(*this, "Body/ProgressBar");
    ProgressBar = &Bind<UI::Sprite>(*this, "Body/ProgressBar/Fill");
    UnknownUniqueHero = &BindObject(*this, "Body/UnknownUniqueHero");
    GemUpgradePanel = &BindObject(*this, "Body/GemUpgradePanel");
    GradeTitle = &BindObject(*this, "Body/GradeTitle");
    BlackPanel = &BindObject(*this, "BlackPanel");
    WeaponImage = &BindObject(*this, "Body/WeaponImage");
    ArmorImage = &BindObject(*this, "Body/ArmorImage");
    LVImageSprite = &Bind<UI::Sprite>(*this, "Body/LVImage");
    LVImage = &LVImageSprite->Owner();
    GoldIcon = &BindObject(*this, "Body/GoldIcon");
    // WeaponGrade and ArmorGrade are the "+n" badges on the equipment pictures.
    WeaponGrade = label("WeaponImage/GradeBadge/WeaponGrade");
    ArmorGrade = label("ArmorImage/GradeBadge/ArmorGrade");
    CharacterPositionGuide = &BindObject(*this, "Body/CharacterPositionGuide");
    EnhandedUpgradeButton = &EnhancedHeroUpgradeButton::Attach(*this, "Body/EnhandedUpgradeButton");
    UniqueUpgradeButton = &UniqueheroUpgradeButton::Attach(*this, "Body/UniqueUpgradeButton");
}

// The callbacks are set before updateAll, which may show either button, and the stat pairs are
// built before it because almost every block reads them.
void StoreUpgradePopup::StartPopup()
{
    EnhandedUpgradeButton->SetPurchasedCallback([this] { enhancedHeroPurchased(); });
    EnhandedUpgradeButton->SetUpgradedCallback([this] { enhancedHeroUpgraded(); });
    UniqueUpgradeButton->m_PurchasedCallback = [this] { uniqueHeroPurchased(); };
    UniqueUpgradeButton->m_UpgradedCallback = [this] { uniqueHeroUpgraded(); };
    prepareStatPairs();
    updateAll();
    m_bInit = false;
    m_instance = this;
    // Remembering the level just drawn keeps the first LateUpdatePopup from redrawing the whole
    // sheet for nothing.
    storeLevelAsIKnow = Model::LandStoreModel::Instance().StoreLevel(m_curStoreIndex);
    setGradeMark();
    if (!m_bIsOverShop) {
        // ClosePopup plays this fade the other way. Over the shop, both ends leave the beginners'
        // mission alone.
        fadeBeginnersMission(false);
    }
    HeroPopupKit::SetShown(BlackPanel, m_bIsOverShop);
}

// Builds the three pairs in page order, each with the stat as it is and the stat one level on.
// Each variant is a clone, so raising a level or switching the hero kind in one leaves the others
// untouched. The old stats are destroyed here, so a HeroStat reference taken from pair() must not
// be kept across this call.
void StoreUpgradePopup::prepareStatPairs()
{
    std::shared_ptr<Model::HeroStatHolder> holder = Model::GetStatHolder(m_curStoreIndex);
    holder->SetUniqueHero(false);
    holder->SetNeedRuneAndEnhancement();

    auto normal = holder->Clone();
    normal->SetEnhancedHero(false);
    normal->SetUniqueHero(false);
    auto normalNext = normal->Clone();
    // Attack and HP are raised together, so one pair serves both blocks: levels 4 and 7 become 5
    // and 8, and each block reads its own figure.
    normalNext->SetAttLevel(normal->AttLevel() + 1);
    normalNext->SetHPLevel(normal->HPLevel() + 1);

    auto enhanced = holder->Clone();
    enhanced->SetEnhancedHero(true);
    enhanced->SetUniqueHero(false);
    auto enhancedNext = enhanced->Clone();
    // The enhanced level is raised without asking whether it exists; updateCraftmanship asks
    // HasMoreGemLevelUp before it shows the result.
    enhancedNext->SetEnhancedLevel(enhanced->EnhancedLevel() + 1);

    auto unique = holder->Clone();
    unique->SetEnhancedHero(false);
    unique->SetUniqueHero(true);
    auto uniqueNext = unique->Clone();
    const std::int32_t uniqueLevel = unique->UniqueLevel();
    const auto grade = static_cast<std::size_t>(heroes().ClassGrade(m_curStoreIndex));
    // A level of -1 gets 1 as its next level and a level with more to come goes up by one. At the
    // top the clone stays as it is, so both halves of the pair give the same values.
    if (uniqueLevel == -1) {
        uniqueNext->SetUniqueLevel(1);
    } else if (Model::CommonHeader::Instance().UniqueHeroBalances.at(grade).HasMoreLevel(uniqueLevel)) {
        uniqueNext->SetUniqueLevel(uniqueLevel + 1);
    }

    const std::int32_t laboratory = Model::CoinResearchModel::Instance().DungeonEffect(m_curStoreIndex);
    // The laboratory's effect is added to the current and the next stat alike, so the difference
    // between them comes from the upgrade alone.
    auto stat = [laboratory](std::shared_ptr<Model::HeroStatHolder> of) {
        std::unique_ptr<Model::HeroStat> made = Model::HeroStat::Load(std::move(of));
        made->DamageStat().Accum(0, laboratory);
        return made;
    };
    m_statPairs.clear();
    m_statPairs.emplace_back(stat(normal), stat(normalNext));
    m_statPairs.emplace_back(stat(enhanced), stat(enhancedNext));
    m_statPairs.emplace_back(stat(unique), stat(uniqueNext));
}

// Redraws the whole sheet for curPage. It does not rebuild the pairs, so a caller that changed a
// level has to run prepareStatPairs first; turning a page needs no rebuild, as all three pairs are
// kept.
void StoreUpgradePopup::updateAll()
{
    const Model::HeroStat& first = *pair().first;
    if (curPage == 2) {
        // The unique page takes its store name from the plain hero's row, pair 0, and wraps it in
        // the unique title text.
        HeroPopupKit::SetText(
            Title, txtTitle.Get(txtUniqueStoreName.Get(heroes().getDataRow(m_statPairs[0].first->Stat()).StoreName())));
    } else {
        HeroPopupKit::SetText(Title, txtTitle.Get(heroes().getDataRow(first.Stat()).StoreName()));
    }
    updateWeapon();
    updateArmor();
    updateCraftmanship();
    updateProfits();
    updateAdditionalUpgradeLevel();
    updateAnimation();
    updateDescription();
    HeroPopupKit::SetShown(BottomPurchaseButton, false);
    HeroPopupKit::SetShown(&EnhandedUpgradeButton->Owner(), curPage == 1);
    if (curPage == 1) {
        EnhandedUpgradeButton->Show(m_curStoreIndex);
    }
    HeroPopupKit::SetShown(&UniqueUpgradeButton->Owner(), curPage == 2);
    if (curPage == 2) {
        UniqueUpgradeButton->Show(m_curStoreIndex);
    }
    // The question is put after the unique button's Show above, so the button has already been
    // given this store. On pages 0 and 1 the button is not asked at all.
    const bool equipment = curPage != 2 || !UniqueUpgradeButton->NeedShowCondition();
    HeroPopupKit::SetShown(EquipWeaponUpButton, equipment);
    HeroPopupKit::SetShown(EquipArmorUpButton, equipment);
    HeroPopupKit::SetShown(&WeaponUpButton->Owner(), curPage == 0);
    HeroPopupKit::SetShown(&ArmorUpButton->Owner(), curPage == 0);
    setGradeMark();
}

namespace {

// The weapon or the armour block of the page's pair.
struct EquipmentBlock {
    // The callers fill this struct by position and most fields are labels, so two swapped entries
    // would still compile and write into the wrong place.
    UI::Label* grade;
    UI::Label* level;
    UI::Label* effect;
    UI::Label* effectNext;
    UI::Label* price;
    QMViewController::QMButton* upgrade;
    UI::Label* equipLabel;
};

// Draws either half of the equipment display, with the weapon flag choosing the attack or HP side
// of each value. The price and the button state are set on all pages, although the upgrade buttons
// themselves are visible on page 0 alone.
void drawEquipment(const EquipmentBlock& block, const StoreUpgradePopup::StatPair& pair, bool weapon, int page,
    std::int32_t type, const std::string& statName)
{
    using HeroPopupKit::SetText;
    Model::HeroStatHolder& holder = pair.first->Stat();
    const std::int32_t grade = (weapon ? holder.EquipmentWeaponLevel() : holder.EquipmentArmorLevel())->Value();
    SetText(block.grade, Format("+{0}", {grade}));
    // The badge is the label's parent object, so hiding it removes the picture together with the
    // text. Equipment of grade 0 has no badge.
    HeroPopupKit::SetShown(&block.grade->GetTransform().Parent()->Owner(), grade > 0);
    // Levels are stored from 0 and shown from 1, so a stored 4 reads "Lv 5".
    SetText(block.level, Format("Lv {0}", {(weapon ? holder.AttLevel() : holder.HPLevel()) + 1}));
    const std::int64_t now = weapon ? pair.first->Damage() : pair.first->HP();
    const std::int64_t next = weapon ? pair.second->Damage() : pair.second->HP();
    SetText(block.effect, Format("[3E2A23]{0} : {1:#,##0}[-]", {statName, now}));
    // The next value belongs to the gold upgrade of page 0. The other pages write an empty text,
    // which clears what page 0 left behind.
    SetText(block.effectNext, page == 0 ? Format("[3E2A23]→ {0:#,##0}[-]", {next}) : std::string());
    SetText(block.price, weapon ? heroes().weaponUpgradePriceString(type) : heroes().armorUpgradePriceString(type));
    const bool can = weapon ? heroes().canUpgradeWeapon(type, 1) : heroes().canUpgradeArmor(type, 1);
    block.upgrade->SetEnable(can);
    const QMModel::SecValueIntLevelTuner* tuner = holder.EquipmentLevelTuner();
    // A missing tuner is treated like a finished one: both show MAX.
    SetText(block.equipLabel,
        tuner != nullptr && tuner->HasMoreLevel(grade) ? Model::TextManager::Instance().Get("EquipUpgrade")
                                                       : std::string("[FF0000]MAX[-]"));
}

} // namespace

void StoreUpgradePopup::updateWeapon()
{
    drawEquipment(
        {WeaponGrade, WeaponLv, WeaponEffect, WeaponEffectNext, WeaponPrice, WeaponUpButton, EquipWeaponUpButtonLabel},
        pair(), true, curPage, m_curStoreIndex, txtAtt.Get());
}

void StoreUpgradePopup::updateArmor()
{
    drawEquipment(
        {ArmorGrade, ArmorLv, ArmorEffect, ArmorEffectNext, ArmorPrice, ArmorUpButton, EquipArmorUpButtonLabel}, pair(),
        false, curPage, m_curStoreIndex, txtHP.Get());
}

// Draws the level block of the page and below it the craftsmanship pieces and price, which are the
// same on all pages. The upper part differs by page in its icon, in its source of the level and in
// whether a next bonus exists to show.
void StoreUpgradePopup::updateCraftmanship()
{
    using HeroPopupKit::SetText;
    Model::StoreStatus& status = store(m_curStoreIndex);
    const Model::HeroStat& cur = *pair().first;
    const Model::HeroStat& next = *pair().second;
    const auto maxText = [this](std::int32_t bonus) {
        return Format("[3E2A23]{0}\n{1}[-]", {gradeEffect1Txt.Get(bonus), gradeEffect2Txt.Get(bonus)});
    };
    HeroPopupKit::SetShown(GradeTitle, curPage == 0);
    switch (curPage) {
    case 0:
        LVImageSprite->SetSpriteName("ui_heroupgrade_craft");
        SetText(LevelEffect, heroes().craftmanshipEffectString(m_curStoreIndex));
        // Craftsmanship is shown as stored, without the + 1 that the gem and unique levels get
        // below.
        SetText(LevelLv, Format("Lv {0}", {status.CraftmanshipLV.Value()}));
        break;
    case 1: {
        LVImageSprite->SetSpriteName("ui_heroupgrade_gem");
        const std::int32_t a = cur.EnhancedLevelupBonus();
        if (status.IsEnhancedOpened() && heroes().HasMoreGemLevelUp(m_curStoreIndex)) {
            // One bonus counts for both lines of the text, so the pair current and next is passed
            // twice. With 10 now and 15 next the arguments are 10, 15, 10, 15.
            SetText(LevelEffect, gradeEffectTxt.Get({a, next.EnhancedLevelupBonus(), a, next.EnhancedLevelupBonus()}));
        } else {
            SetText(LevelEffect, maxText(a));
        }
        SetText(LevelLv, Format("Lv {0}", {status.GemUpgrade.Value() + 1}));
        break;
    }
    default: {
        LVImageSprite->SetSpriteName("ui_heroupgrade_unique");
        // Before the first unique level the hero has no level bonus yet, whatever the table's first effect.
        const std::int32_t a = status.UniqueLevel() > 0 ? cur.UniqueLevelupBonus() : 0;
        if (status.IsUniqueOpened() && heroes().HasMoreUniqueLevel(m_curStoreIndex)) {
            const std::int32_t b = next.UniqueLevelupBonus();
            SetText(LevelEffect, gradeEffectTxt.Get({a, b, a, b}));
        } else {
            SetText(LevelEffect, maxText(a));
        }
        // An unopened unique hero reads "Lv 1" whatever level is stored, and an opened one its
        // stored level plus one.
        SetText(LevelLv, Format("Lv {0}", {status.IsUniqueOpened() ? status.UniqueLevel() + 1 : 1}));
        break;
    }
    }
    const std::int64_t held = status.Piece.Value();
    const std::int64_t needed
        = heroes().getAccumulatedValue(Row::CraftmanshipPiece, heroes().getDefaultData(m_curStoreIndex), 1);
    SetText(PieceProgress, curNeedPieces.Get({held, needed}));
    ProgressBar->SetFillAmount(HeroPopupKit::BarRatio(held, needed));
    // The fill is hidden when no piece is held; the frame around it stays.
    HeroPopupKit::SetShown(&ProgressBar->Owner(), held > 0);
    if (status.CraftmanshipLV.Value() >= Model::HeroModel::MaxCraftmanshipLevel) {
        CraftmanUpButton->SetEnable(false);
        SetText(LevelPrice, "Max");
    } else {
        // Below the maximum the button stays enabled even without enough pieces or gold, because
        // the press is what leads to the offers in UpgradeCraftmanship.
        CraftmanUpButton->SetEnable(true);
        SetText(LevelPrice, heroes().craftmanshipUpgradePriceGoldString(m_curStoreIndex));
    }
}

void StoreUpgradePopup::updateProfits()
{
    const std::int64_t e = heroes().EquipmentPrice(m_curStoreIndex);
    const std::int64_t r = Model::RuneModel::Instance().GetRuneBonus(m_curStoreIndex, Model::Rune::GoldProfit);
    // The rune bonus is a percentage in whole numbers, multiplied before it is divided: 250 with a
    // bonus of 15 gives 250 + 3750 / 100 = 287. Dividing first would turn each bonus below 100
    // into 0.
    HeroPopupKit::SetText(GoldProfit, Format("{0:#,###}", {e + e * r / 100}));
    HeroPopupKit::SetText(FameProfit, Format("{0:#,###}", {heroes().CraftmanshipSellPrice(m_curStoreIndex)}));
}

// The gem and the unique page share one panel and label. The plain page has no such level and
// hides the panel.
void StoreUpgradePopup::updateAdditionalUpgradeLevel()
{
    Model::StoreStatus& status = store(m_curStoreIndex);
    switch (curPage) {
    case 0:
        HeroPopupKit::SetShown(GemUpgradePanel, false);
        break;
    case 1:
        HeroPopupKit::SetShown(GemUpgradePanel, Model::LandStoreModel::Instance().StoreLevel(m_curStoreIndex) > 0);
        if (GemUpgradePanel->ActiveSelf()) {
            // The level drawn is remembered, and LateUpdatePopup compares it with the store's to
            // notice an upgrade.
            gemLevelAsIKnow = status.GemUpgrade.Value();
            HeroPopupKit::SetText(EnhancedUpgradeLevel, Format("Lv {0}", {gemLevelAsIKnow + 1}));
        }
        break;
    default:
        HeroPopupKit::SetShown(GemUpgradePanel, status.IsUniqueOpened());
        HeroPopupKit::SetText(EnhancedUpgradeLevel, Format("Lv {0}", {status.UniqueLevel() + 1}));
        break;
    }
}

void StoreUpgradePopup::prepareAnimations()
{
    // Over the shop the heroes draw above the shop's own.
    const PopupFigure::Placement placement{
        HeroScale, m_bIsOverShop ? PopupFigure::CharacterLayer : PopupFigure::SkeletonLayer, m_bIsOverShop ? 1 : 0};
    for (std::size_t page = 0; page < m_animations.size(); ++page) {
        // The first two looks come from the rows of their stat pairs, so the pairs have to exist
        // by now. The unique look needs just the store.
        const PopupFigure::Look look = page < 2
            ? HeroFigures::Hero(heroes().getDataRow(m_statPairs[page].first->Stat()))
            : HeroFigures::Unique(m_curStoreIndex);
        m_animations[page].Stand(*CharacterPositionGuide, look, placement);
    }
}

void StoreUpgradePopup::updateAnimation()
{
    // A look the store has changed since (a grade, a tier bought) is put on first.
    prepareAnimations();
    Model::StoreStatus& status = store(m_curStoreIndex);
    HeroPopupKit::SetShown(UnknownUniqueHero, false);
    // All figures are hidden first and one is shown after, so turning a page never leaves two
    // heroes on the shared guide.
    for (const PopupFigure& preview : m_animations) {
        preview.SetShown(false);
    }
    // The plain hero is always owned. The other two need their own purchase, and until then the
    // unknown picture stands in the hero's place.
    const bool owned
        = curPage == 0 || (curPage == 1 && status.IsEnhancedOpened()) || (curPage == 2 && status.IsUniqueOpened());
    if (owned) {
        m_animations[static_cast<std::size_t>(curPage)].SetShown(true);
    } else {
        HeroPopupKit::SetShown(UnknownUniqueHero, true);
    }
}

void StoreUpgradePopup::updateDescription()
{
    Model::StoreStatus& status = store(m_curStoreIndex);
    // The enhanced page counts as locked while the store's level is 0, even though its figure
    // depends on IsEnhancedOpened. The unique page uses the same test for both.
    const bool locked = (curPage == 1 && status.GetLevel() == 0) || (curPage == 2 && !status.IsUniqueOpened());
    HeroPopupKit::SetShown(CharacterDescription1, !locked);
    HeroPopupKit::SetShown(CharacterDescription2, !locked);
    HeroPopupKit::SetShown(CharacterDescription3, locked);
    const std::int32_t grade = status.GetGrade();
    if (locked) {
        const int n = curPage == 1 ? 3 : 4;
        const std::string name = heroes().getDataLevel(m_curStoreIndex, grade, 0).StoreName();
        // The text has two places for the name and the number, so both are passed twice.
        HeroPopupKit::SetText(
            CharacterDescription3, Format("[3E2A23]{0}[-]", {txtPreDescription.Get({name, n, name, n})}));
        return;
    }
    // Page 1 asks for the description at level 1; the plain and the unique page both use level 0.
    const std::int32_t level = curPage == 1 ? 1 : 0;
    // The describer's part is a number: the first column is part 0, the second part 1.
    HeroPopupKit::SetText(CharacterDescription1, heroes().getHeroDescribe(m_curStoreIndex, grade, level, 0, false));
    HeroPopupKit::SetText(CharacterDescription2, heroes().getHeroDescribe(m_curStoreIndex, grade, level, 1, false));
}

void StoreUpgradePopup::setGradeMark()
{
    switch (curPage) {
    case 0:
        // The plain page's mark follows the store's grade, so it can change; the other two pages
        // have fixed sprites.
        Grade->SetSpriteName(heroes().HeroGradeImage(m_curStoreIndex, store(m_curStoreIndex).GetGrade()));
        GradeLevelIcon->SetSpriteName("ui_storeupgrade_2");
        break;
    case 1:
        Grade->SetSpriteName("ui_build_grade_s");
        GradeLevelIcon->SetSpriteName("ui_grade_icon_s");
        break;
    default:
        Grade->SetSpriteName("ui_build_grade_splus");
        GradeLevelIcon->SetSpriteName("ui_grade_icon_splus");
        break;
    }
}

// Common tail of the weapon, armour and craftsmanship upgrades. The pairs are rebuilt first, since
// the blocks after it would otherwise draw the old values. Title, figure and description are left
// as they are.
void StoreUpgradePopup::afterGoldUpgrade()
{
    prepareStatPairs();
    updateWeapon();
    updateArmor();
    updateCraftmanship();
    updateProfits();
}

void StoreUpgradePopup::UpgradeWeapon()
{
    // In the tutorial's piece step the press is dropped before tryUpgradeWeapon is reached, so
    // nothing is bought. Effects and sound follow a successful upgrade and not the press itself.
    if (HeroPopupKit::TutorialState() == HeroPopupKit::TutorialPieceUpgrade
        || !heroes().tryUpgradeWeapon(m_curStoreIndex, 1)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, WeaponImage);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade2, GoldIcon);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    afterGoldUpgrade();
}

void StoreUpgradePopup::UpgradeArmor()
{
    // The same guard as for the weapon: the tutorial test comes first and keeps the purchase from
    // being tried.
    if (HeroPopupKit::TutorialState() == HeroPopupKit::TutorialPieceUpgrade
        || !heroes().tryUpgradeArmor(m_curStoreIndex, 1)) {
        return;
    }
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, ArmorImage);
    HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade2, GoldIcon);
    HeroPopupKit::PlaySound(SoundType::Upgrade, 1);
    afterGoldUpgrade();
}

// Checks the pieces first and the gold second, so a player short of both is told about the pieces.
// Unlike the weapon and armour presses it is not blocked in the tutorial's piece step.
void StoreUpgradePopup::UpgradeCraftmanship()
{
    // The offers lead into the shop, so they are held back when the sheet already lies over the
    // shop or the tutorial is not finished. The press then ends without a message.
    const bool mayAsk = !m_bIsOverShop && HeroPopupKit::TutorialState() == Model::CommonStatus::TutorialFinishedState;
    Model::StoreStatus& status = store(m_curStoreIndex);
    const std::int64_t piecePrice
        = heroes().getAccumulatedValue(Row::CraftmanshipPiece, heroes().getDefaultData(m_curStoreIndex), 1);
    Model::TextManager& texts = Model::TextManager::Instance();
    if (status.Piece.Value() < piecePrice) {
        if (mayAsk) {
            // The answer's function captures nothing from the sheet, so it can still run after the
            // sheet has closed.
            YesOrNoPopup::Show(
                texts.Get("StoreNotEnoughPiece"), [] { HeroShopLink->OpenPieceChest(); }, nullptr);
        }
        return;
    }
    if (heroes().canUpgradeCraftmanship(m_curStoreIndex, 1)) {
        if (heroes().tryUpgradeCraftmanship(m_curStoreIndex, 1)) {
            HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, WeaponImage);
            HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, ArmorImage);
            HeroPopupKit::PlayEffect(IHeroPopupEffectsLink::EffectUpgrade, LVImage);
            HeroPopupKit::PlaySound(SoundType::Upgrade, 2);
            afterGoldUpgrade();
        }
        return;
    }
    // The pieces suffice at this point, so a refusal by canUpgradeCraftmanship is presented as a
    // lack of gold.
    if (mayAsk) {
        YesOrNoPopup::Show(
            texts.Get("StoreNotEnoughGold"), [] { HeroShopLink->OpenShop(1, IHeroShopLink::NoItem); }, nullptr);
    }
}

void StoreUpgradePopup::LeftButton()
{
    if (HeroPopupKit::InTutorial()) {
        return;
    }
    // PageCount is added so that page 0 wraps to the last page. Plain curPage - 1 would give -1,
    // and in C++ the remainder of a negative number stays negative.
    curPage = (curPage + PageCount - 1) % PageCount;
    updateAll();
}

void StoreUpgradePopup::RightButton()
{
    if (HeroPopupKit::InTutorial()) {
        return;
    }
    curPage = (curPage + 1) % PageCount;
    updateAll();
}

void StoreUpgradePopup::EquipmentWeaponUpgrade()
{
    // The equipment popup calls back later, when this sheet may be gone, so it holds a weak
    // reference and checks it. It also gets a clone of the holder, so its work does not alter the
    // pair shown here.
    Engine::WeakRef<StoreUpgradePopup> self(this);
    EquipmentUpgradePopup::Show(true, pair().first->Stat().Clone(), [self] {
        if (StoreUpgradePopup* popup = self.Get()) {
            popup->prepareStatPairs();
            popup->updateWeapon();
        }
    });
}

void StoreUpgradePopup::EquipmentArmorUpgrade()
{
    Engine::WeakRef<StoreUpgradePopup> self(this);
    // The same weak reference as for the weapon; after the pairs are rebuilt, the armour block
    // alone is redrawn.
    EquipmentUpgradePopup::Show(false, pair().first->Stat().Clone(), [self] {
        if (StoreUpgradePopup* popup = self.Get()) {
            popup->prepareStatPairs();
            popup->updateArmor();
        }
    });
}

void StoreUpgradePopup::fadeBeginnersMission(bool shown)
{
    // Without the panel's buttons there is nothing to fade, and a missing tween is skipped as
    // well.
    if (!ControllPanel::ButtonShowing()) {
        return;
    }
    if (UI::TweenAlpha* beginners = ControllPanel::BeginersTween()) {
        beginners->Play(shown);
    }
}

void StoreUpgradePopup::PurchaseButton()
{
    // The shop is opened on this store, but not a second time when it is already open.
    if (!Model::TownShopLink->IsShopOpen()) {
        HeroShopLink->OpenShop(4, m_curStoreIndex);
    }
}

bool StoreUpgradePopup::previewShown() const
{
    return m_animations[static_cast<std::size_t>(curPage)].IsShown();
}

// Catches changes made outside the sheet by comparing the store's levels with the ones last drawn.
// A new store level redraws everything, a new gem level its own panel and the equipment. It also
// keeps the hero from showing while the piece chest is open.
void StoreUpgradePopup::LateUpdatePopup()
{
    if (!m_bInit) {
        // Runs on the first update after StartPopup and draws the craftsmanship block once more;
        // m_bInit stops it from repeating.
        updateCraftmanship();
        m_bInit = true;
    }
    const std::int32_t level = Model::LandStoreModel::Instance().StoreLevel(m_curStoreIndex);
    if (level != storeLevelAsIKnow) {
        updateAll();
        storeLevelAsIKnow = level;
    }
    if (store(m_curStoreIndex).GemUpgrade.Value() != gemLevelAsIKnow) {
        updateAdditionalUpgradeLevel();
        updateWeapon();
        updateArmor();
    }
    // ClosePopup clears m_instance, so a closing sheet no longer switches its heroes on or off.
    if (m_instance == this) {
        const bool chest = HeroShopLink->IsPieceChestShowing();
        const PopupFigure& preview = m_animations[static_cast<std::size_t>(curPage)];
        if (chest && previewShown()) {
            // The figure is hidden while the chest shows and brought back afterwards, but not
            // where the unknown picture stands, since that page's hero is not owned.
            preview.SetShown(false);
        } else if (!chest && !previewShown() && !UnknownUniqueHero->ActiveSelf()) {
            preview.SetShown(true);
        }
    }
}

void StoreUpgradePopup::enhancedHeroPurchased()
{
    updateAdditionalUpgradeLevel();
    updateWeapon();
    updateArmor();
    // Index 1 is the enhanced page's figure. It takes the place of the unknown picture at once,
    // without a full redraw.
    m_animations[1].SetShown(true);
    HeroPopupKit::SetShown(UnknownUniqueHero, false);
}

void StoreUpgradePopup::enhancedHeroUpgraded()
{
    prepareStatPairs();
    updateAdditionalUpgradeLevel();
    updateWeapon();
    updateArmor();
    updateCraftmanship();
}

void StoreUpgradePopup::uniqueHeroPurchased()
{
    // The pairs are rebuilt before any block is drawn, because the purchase changes the unique
    // level they were computed from.
    prepareStatPairs();
    updateAdditionalUpgradeLevel();
    updateWeapon();
    updateArmor();
    updateCraftmanship();
    updateDescription();
    updateAll();
    m_animations[2].SetShown(true);
    HeroPopupKit::SetShown(UnknownUniqueHero, false);
}

void StoreUpgradePopup::uniqueHeroUpgraded()
{
    enhancedHeroUpgraded();
}

void StoreUpgradePopup::ClosePopup()
{
    if (IsClosing()) {
        return;
    }
    // During the tutorial the sheet stays open as long as a weapon or armour upgrade is possible.
    // Once neither can be made, it closes normally.
    if (HeroPopupKit::InTutorial()
        && (heroes().canUpgradeWeapon(m_curStoreIndex, 1) || heroes().canUpgradeArmor(m_curStoreIndex, 1))) {
        return;
    }
    if (!m_bIsOverShop && !HeroPopupKit::InTutorial()) {
        fadeBeginnersMission(true);
    }
    PopupBase::ClosePopup();
    // Cleared here so that the chest handling in LateUpdatePopup stops right away.
    m_instance = nullptr;
}

void StoreUpgradePopup::OnDestroy()
{
    // Covers a sheet destroyed without ClosePopup. If another sheet has taken the pointer since,
    // it is left alone.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

} // namespace View
