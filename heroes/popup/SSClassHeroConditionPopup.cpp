/*
 * Compares what the player has with what the next step of an SS class costs and draws the result
 * as one soul stone card and three material cards. Show creates the popup and hands it the class,
 * and StartPopup then reads the models and fills everything in one pass; nothing is refreshed
 * while it stays open. Closing it tells the upgrade sheet, if one is still there, to show its
 * heroes again.
 */
#include "heroes/popup/SSClassHeroConditionPopup.h"

#include <string>

#include "data/CommonStatus.h"
#include "data/SSClassHeroStatus.h"
#include "data/ZadaradeveStatus.h"
#include "data/tables/ValorkeepDataRow.h"
#include "data/text/TextManager.h"
#include "data/view/layout/LayoutBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/TemplateRoot.h"
#include "framework/view/QMButton.h"
#include "heroes/HeroModel.h"
#include "heroes/SSClassHeroModel.h"
#include "heroes/popup/HeroPopupKit.h"
#include "heroes/popup/SClassHeroUpgradePopup.h"

namespace View {
namespace {

using HeroPopupKit::Format;
using Type = PopupEnums::PopupType;

// Panel and title sprites go in pairs: a card takes both Met names or both Unmet names, chosen by
// the same test as its text colour.
constexpr const char* MetPanel = "ui_popup_2";
constexpr const char* UnmetPanel = "ui_s_hero_middle_panel_disabled";
constexpr const char* MetTitle = "ui_s_hero_middle_title";
constexpr const char* UnmetTitle = "ui_s_hero_middle_title_disabled";

} // namespace

void SSClassHeroConditionPopup::RegisterTemplate()
{
    Layout::Register(PopupEnums::PopupPath(Type::SSClassHeroConditionPopup),
        [](Engine::GameObject& root) { root.AddComponent<SSClassHeroConditionPopup>(); });
}

SSClassHeroConditionPopup* SSClassHeroConditionPopup::Show(std::int32_t type)
{
    auto* popup = HeroPopupKit::Create<SSClassHeroConditionPopup>(Type::SSClassHeroConditionPopup);
    if (popup != nullptr) {
        // The class is set after Create returns, so StartPopup has to run later than that. If it
        // ran inside Create, the popup would describe the default class 23.
        popup->m_type = type;
    }
    return popup;
}

void SSClassHeroConditionPopup::InitializePopup()
{
    StandardSetup();
    using UI::Layout::Bind;
    Bind<QMViewController::QMButton>(*this, "Body/CloseButton").AddOnClick([this] { ClosePopup(); });
    TopNeed = &Bind<UI::Label>(*this, "Body/TopNeed");
    TopQuantity = &Bind<UI::Label>(*this, "Body/TopQuantity");
    TopRightTitleLabel = &Bind<UI::Label>(*this, "Body/TopRightTitle/TopRightTitleLabel");
    TopRightPanel = &Bind<UI::Sprite>(*this, "Body/TopRightPanel");
    TopRightTitle = &Bind<UI::Sprite>(*this, "Body/TopRightTitle");
    // Panels, titles, images and texts of one card share the index, which is also the material
    // slot passed to Material in StartPopup.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        RightTitleLabels[i] = &Bind<UI::Label>(*this, "Body/RightTitle" + n + "/RightTitleLabel" + n);
        RightPanels[i] = &Bind<UI::Sprite>(*this, "Body/RightPanel" + n);
        RightTitles[i] = &Bind<UI::Sprite>(*this, "Body/RightTitle" + n);
        Quantities[i] = &Bind<UI::Label>(*this, "Body/Quantity" + n);
        Needs[i] = &Bind<UI::Label>(*this, "Body/Need" + n);
        CurrentLevels[i] = &Bind<UI::Label>(*this, "Body/CurrentLevel" + n);
        LeftTitleLabels[i] = &Bind<UI::Label>(*this, "Body/LeftTitleLabel" + n);
        HeroImages[i] = &Bind<UI::Sprite>(*this, "Body/HeroImage" + n);
    }
}

void SSClassHeroConditionPopup::StartPopup()
{
    Model::SSClassHeroModel& model = Model::SSClassHeroModel::Instance();
    Model::TextManager& texts = Model::TextManager::Instance();
    const Model::SSClassHeroStatus* status = Model::ZadaradeveStatus::Instance().getSSClassStatus(m_type);
    // The price follows the class's state: a closed class, or one without a status row, shows the
    // price of opening, and an open one that of its next level.
    const bool open = status != nullptr && status->IsOpened();
    const std::int64_t price = open ? model.UpgradePrice(m_type) : model.OpenPrice(m_type);
    const std::int64_t held = Model::CommonStatus::Instance().SoulStone.Value();
    HeroPopupKit::SetText(TopNeed, std::to_string(price));
    HeroPopupKit::SetText(TopQuantity, Format("{0}    ", {held}));
    // Holding exactly the price is enough: with a price of 50, 50 stones make the card bright and
    // 49 leave it grey.
    const bool stonesMet = held >= price;
    HeroPopupKit::SetText(
        TopRightTitleLabel, Format(stonesMet ? "[FFDA48]{0}[-]" : "[B1ACA5]{0}[-]", {texts.Get("SoulStone")}));
    TopRightPanel->SetSpriteName(stonesMet ? MetPanel : UnmetPanel);
    TopRightTitle->SetSpriteName(stonesMet ? MetTitle : UnmetTitle);

    // One required mark holds for all three materials. With a mark of 3, a store at 2 reads 2/3 on
    // a grey card and a store at 3 reads 3/3 on a bright one.
    const std::int32_t mark = model.RequiredMark(m_type);
    Model::SSClassMaterial& material = model.GetMaterialHolder(m_type);
    for (std::size_t i = 0; i < 3; ++i) {
        const Model::StoreType store = material.Material(static_cast<int>(i));
        const std::int32_t cur = Model::SSClassHeroModel::UniqueMark(store);
        const bool met = cur >= mark;
        HeroPopupKit::SetText(RightTitleLabels[i],
            met ? Format("[FFDA48]{0}[-]", {texts.Get("SSClassConditionTitleAccepted")})
                : Format("[B1ACA5]{0}[-]", {texts.Get("SSClassConditionTitleDenied")}));
        RightPanels[i]->SetSpriteName(met ? MetPanel : UnmetPanel);
        RightTitles[i]->SetSpriteName(met ? MetTitle : UnmetTitle);
        // The placeholders are out of order on purpose of the text: {2} is the caption in front,
        // {0} the current mark and {1} the required one. Reordering the arguments would mix them
        // up.
        HeroPopupKit::SetText(Quantities[i],
            Format(met ? "[FFDA48]{2} {0}/{1}[-]" : "[B1ACA5]{2} {0}/{1}[-]",
                {cur, mark, texts.Get("SSClassConditionCurrent")}));
        HeroPopupKit::SetText(Needs[i], texts.Get("SSClassConditionUpgrade", mark));
        HeroPopupKit::SetText(CurrentLevels[i], std::to_string(cur));
        const auto type = static_cast<std::int32_t>(store);
        HeroPopupKit::SetText(LeftTitleLabels[i],
            texts.Get("UniqueStoreName", Model::HeroModel::Instance().getDefaultData(type).StoreName()));
        // The picture depends on whether the store's unique hero is opened and not on the mark, so
        // a grey card can still show the real hero.
        const bool unique = Model::ZadaradeveStatus::Instance().getStatus(type).IsUniqueOpened();
        HeroImages[i]->SetSpriteName(
            unique ? "ui_unique_herocostume_" + std::to_string(type) : "ui_unkown_unique_hero");
    }
}

void SSClassHeroConditionPopup::ClosePopup()
{
    // A repeated close returns here, so the sheet below is told once.
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // The upgrade sheet may have closed in the meantime and cleared its instance, so the pointer
    // is checked before use.
    if (SClassHeroUpgradePopup* popup = SClassHeroUpgradePopup::Instance()) {
        popup->ShowAnimatinos(true);
    }
}

} // namespace View
